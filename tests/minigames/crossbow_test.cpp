// Crossbow: the spawn time by a real division, the target's pace and the bomb draws by the clock,
// every third bomb draw a gift, the turn that can change only at 35 and 50 s, the draw of 0.3 s,
// arrows that stick and turn with the target; and bots through the real game to a win and a loss.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/event_manager.h"
#include "mini_game_bot.h"
#include "minigames/arrow.h"
#include "minigames/click_game.h"
#include "minigames/game_4.h"
#include "minigames/pool_obj.h"
#include "raised_values.h"
#include "scene_fixture.h"
#include "scenes/mini_game_builders.h"
#include "scenes/scene_kit.h"

namespace {

TEST(crossbow_rules, pace_and_bomb_draws_by_the_clock) {
    struct row {
        int timer;
        float speed;
        bool bomb_a0, bomb_a1, bomb_a2;
    };
    for (const row r : {row{60, 1.2f, false, false, false}, row{45, 1.2f, false, false, false},
                        row{44, 1.4f, true, false, false}, row{30, 1.4f, true, false, false},
                        row{29, 1.6f, true, false, false}, row{15, 1.6f, true, false, false},
                        row{14, 1.8f, false, true, true}, row{0, 1.8f, false, true, true}}) {
        EXPECT_EQ(Game_4::speed_for(r.timer), r.speed) << r.timer;
        EXPECT_EQ(Game_4::bomb_drawn(r.timer, 0), r.bomb_a0) << r.timer;
        EXPECT_EQ(Game_4::bomb_drawn(r.timer, 1), r.bomb_a1) << r.timer;
        EXPECT_EQ(Game_4::bomb_drawn(r.timer, 2), r.bomb_a2) << r.timer;
    }
    // A real division: an integer one would make every spawn wait 0 s.
    EXPECT_EQ(Game_4::spawn_seconds(5), 0.5f);
    EXPECT_EQ(Game_4::spawn_seconds(8), 0.8f);
}

struct crossbow : minigame_test::scene_fixture {
    Game_4* game = nullptr;
    minigame_test::raised_values<int> sounds{Event_manager::sound_event};

    void SetUp() override {
        open_scene([](engine::scene& s) { game_scenes::build_crossbow(s, scene_kit::canvas(s)); });
        game = get("Game_4").get_component<Game_4>();
    }
    // Every item on the target back to its pool.
    void return_all() {
        std::vector<Pool_obj*> items;
        for (auto& ch : get("Target").children())
            if (auto* m = ch->get_component<Pool_obj>()) items.push_back(m);
        for (Pool_obj* m : items) m->Return_pool();
    }
    int out(const char* pool) {
        Pool* p = get(pool).get_component<Pool>();
        return p->size() - p->idle_count();
    }
};

TEST_F(crossbow, every_third_bomb_draw_is_a_gift_and_none_come_early) {
    game->stop_routine("Spanw");
    return_all();  // the first spawn came with the start
    Base_miniGame::timer = 50;
    for (int i = 0; i < 6; ++i) game->Spanw();
    EXPECT_EQ(out("bomb_pool"), 0);  // 45 s or more: gifts only
    EXPECT_EQ(out("gift_pool"), 6);
    return_all();
    // Below 15 s two of three draws are bombs; of the bomb draws every third gives a gift. A bomb
    // draw always moves the count (0 to 1, 1 to 2, 2 back to 0).
    Base_miniGame::timer = 10;
    engine::runtime::current().random().seed(3);
    int bomb_draws = 0, bombs = 0;
    for (int i = 0; i < 300; ++i) {
        const int before = game->count_bomb;
        game->Spanw();
        if (game->count_bomb != before) ++bomb_draws;
        bombs += out("bomb_pool");
        return_all();
    }
    EXPECT_NEAR(bomb_draws / 300.0, 2.0 / 3.0, 0.08);
    EXPECT_EQ(bombs, bomb_draws - bomb_draws / 3);
}

TEST_F(crossbow, the_turn_can_change_only_at_35_and_50_seconds) {
    std::map<int, int> rot_at;
    for (int s = 1; s <= 59; ++s) {
        run_seconds(1);
        rot_at[s] = get("Target").get_component<Target>()->rot;
        EXPECT_TRUE(rot_at[s] == 90 || rot_at[s] == -90);
    }
    for (int s = 2; s <= 59; ++s) {
        if (s != 35 && s != 50) {
            EXPECT_EQ(rot_at[s], rot_at[s - 1]) << s;
        }
    }
    EXPECT_EQ(rot_at[1], 90);
    EXPECT_EQ(game->chanse, 66);
}

TEST_F(crossbow, a_short_draw_shoots_nothing_and_a_full_one_an_arrow_that_sticks_and_turns) {
    game->stop_routine("Spanw");
    Click_Game::down_click_event.raise();
    run_seconds(0.2);
    Click_Game::up_click_event.raise();
    EXPECT_EQ(out("arrows_pool"), 0);
    EXPECT_EQ(get("Crossbow").get_component<engine::animator>()->current(), "Idle");
    Click_Game::down_click_event.raise();
    run_seconds(0.32);
    Click_Game::up_click_event.raise();
    EXPECT_EQ(out("arrows_pool"), 1);
    EXPECT_EQ(sounds.values.back(), 17);
    engine::game_object& arrow = get("Arrow_0");
    run_seconds(0.5);
    ASSERT_EQ(arrow.parent()->name(), "Target");  // it stuck
    EXPECT_TRUE(arrow.get_component<Arrow>()->stuck());
    const engine::vec2 a = arrow.world_position();
    const float before = get("Target").rotation;
    run_seconds(0.5);
    const engine::vec2 b = arrow.world_position();
    const float turned = (get("Target").rotation - before) * 3.14159265f / 180;
    const engine::vec2 c{0, 2.2f};  // the target's centre
    const engine::vec2 expected{c.x + std::cos(turned) * (a.x - c.x) - std::sin(turned) * (a.y - c.y),
                                c.y + std::sin(turned) * (a.x - c.x) + std::cos(turned) * (a.y - c.y)};
    EXPECT_NEAR(b.x, expected.x, 0.05f);
    EXPECT_NEAR(b.y, expected.y, 0.05f);
}

struct crossbow_bot : minigame_test::mini_game_bot {};

// Watches the target turn and lets go when a gift will be at the bottom as the arrow gets there,
// with no bomb or stuck arrow near it.
TEST_F(crossbow_bot, shoots_the_gifts_to_a_win) {
    open_game(3);
    double last_rotation = 0, speed = 108;  // degrees a second, measured as it goes
    bool have_last = false;
    while (!ended() && rt.time().frame_count < 100000) {
        const auto w = world();
        double rotation = 0;
        struct seen {
            double angle;
            std::string tag;
        };
        std::vector<seen> around;
        for (const auto& o : w["objects"]) {
            const std::string path = o["path"];
            if (path == "Target") rotation = o["rotation"];
            if (path.rfind("Target/", 0) != 0 || !o["visible"]) continue;
            const double x = o["position"][0], y = o["position"][1];
            const std::string tag = o["tag"];
            if (tag != "Gift" && tag != "Bomb" && tag != "Arrow") continue;
            around.push_back({std::atan2(y - 2.2, x) * 180 / 3.14159265, tag});
        }
        if (have_last) {
            double d = rotation - last_rotation;
            while (d > 180) d -= 360;
            while (d < -180) d += 360;
            if (std::abs(d) > 0.5) speed = d / 0.05;
        }
        last_rotation = rotation;
        have_last = true;
        const double lead = 0.3 + 0.3;  // the draw, then the flight to the rim
        bool good = false, bad = false;
        for (const seen& s : around) {
            double at = s.angle + speed * lead + 90;  // from the bottom
            while (at > 180) at -= 360;
            while (at < -180) at += 360;
            if (s.tag == "Gift" && std::abs(at) < 9) good = true;
            if (s.tag != "Gift" && std::abs(at) < 22) bad = true;
        }
        if (good && !bad) {
            line("hold Click_Game 0.31");
            have_last = false;
        } else {
            line("wait 0.05");
        }
    }
    expect_paid(true);
}

TEST_F(crossbow_bot, never_shoots_and_loses_when_the_clock_runs_out) {
    open_game(3);
    line("wait 61");
    expect_paid(false);
}

}  // namespace
