// Tower jump: a death with 5 and with 12 platforms recorded, a death before any, progress by height
// kept to 0..100, a hop in the air refused, a platform counted once, the two pieces always under the
// hero whichever way it goes and after deaths, the stop at the end; the tower file's checks; and bots
// through the real game from the menu to a win and a loss.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "core/temp_dir.h"
#include "menu/menu_fixture.h"
#include "mini_game_bot.h"
#include "minigames/game_2.h"
#include "minigames/jumper.h"
#include "minigames/tower_data.h"
#include "platform/engine/random.h"
#include "raised_values.h"
#include "scenes/mini_game_builders.h"
#include "scenes/scene_kit.h"

namespace {

TEST(tower_progress, height_as_percent_kept_to_0_100) {
    struct row {
        float y;
        int percent;
    };
    for (const row r : {row{20, 46}, row{0, 6}, row{47, 100}, row{46.9f, 99}, row{60, 100}, row{-10, 0}})
        EXPECT_EQ(Jumper::progress_at(r.y), r.percent) << r.y;
}

TEST(tower_file, pieces_missing_or_off_the_field_are_refused) {
    const std::string good =
        R"({"row_height": 2.5, "finish_height": 5.5, "start_pos": [[0,1],[1,1],[2,1],[-1,1],[-2,1]], "rows": [0, 1, 2]})";
    EXPECT_TRUE(read_tower(good).level) << read_tower(good).problem;
    struct row {
        const char* text;
        const char* problem;
    };
    for (
        const row r :
        {row{"[]", "not a JSON object"}, row{"{", "not a JSON object"},
         row{R"({"finish_height": 5.5, "start_pos": [], "rows": [0, 1]})", "row_height"},
         row{R"({"row_height": 2.5, "finish_height": 5.5, "start_pos": [[0,1],[1,1],[2,1],[-1,1],[-2,1]]})",
             "rows"},
         row{R"({"row_height": 2.5, "finish_height": 5.5, "start_pos": [[0,1],[1,1],[2,1],[-1,1],[-2,1]], "rows": [0, 0, 1]})",
             "cannot be reached"},
         row{R"({"row_height": 2.5, "finish_height": 5.5, "start_pos": [[0,1],[1,1],[2,1],[-1,1]], "rows": [0, 1, 2]})",
             "five points"},
         row{R"({"row_height": 2.5, "finish_height": 5.5, "start_pos": [[0,1],[1,1],[9,1],[-1,1],[-2,1]], "rows": [0, 1, 2]})",
             "off the field"},
         row{R"({"row_height": 2.5, "finish_height": 40, "start_pos": [[0,1],[1,1],[2,1],[-1,1],[-2,1]], "rows": [0, 1, 2]})",
             "finish"}}) {
        const tower_load loaded = read_tower(r.text);
        EXPECT_FALSE(loaded.level) << r.text;
        EXPECT_NE(loaded.problem.find(r.problem), std::string::npos) << loaded.problem;
    }
}

// A tower that cannot be read is refused when its scene starts: the notice, no game, a log line that
// says what is wrong.
struct tower_refused : menu_test::menu_fixture {};

TEST_F(tower_refused, a_missing_tower_file_is_refused_with_its_reason) {
    test_support::temp_dir empty;
    rt.resources().set_root(empty.path());
    test_support::log_capture log;
    open_scene([](engine::scene& s) { game_scenes::build_tower_jump(s, scene_kit::canvas(s)); });
    EXPECT_TRUE(shown("refused_t"));
    EXPECT_EQ(find("Game_2"), nullptr);
    EXPECT_TRUE(log.contains("error", "levels/Mini_game_1.json is missing")) << log.all();
    empty.write("levels/Mini_game_1.json", R"({"row_height": 2.5, "rows": [0, 1]})");
    test_support::log_capture again;
    open_scene([](engine::scene& s) { game_scenes::build_tower_jump(s, scene_kit::canvas(s)); }, "Again");
    EXPECT_TRUE(shown("refused_t"));
    EXPECT_TRUE(again.contains("error", "finish_height is missing")) << again.all();
}

struct tower_jump : menu_test::menu_fixture {
    Jumper* jumper = nullptr;
    Game_2* game = nullptr;
    engine::game_object* hero = nullptr;

    void SetUp() override {
        open_scene([](engine::scene& s) { game_scenes::build_tower_jump(s, scene_kit::canvas(s)); });
        run_seconds(1);  // the hero has landed on its first platform
        hero = &get("Hero");
        jumper = hero->get_component<Jumper>();
        game = get("Game_2").get_component<Game_2>();
    }
    // The first n platforms of the middle piece, one a row up the left side.
    void record(int n) {
        jumper->save_pos.clear();
        for (int i = 0; i < n; ++i) {
            engine::game_object* lv = game->lv_1.get();
            engine::game_object* p = nullptr;
            for (auto& ch : lv->children())
                if (ch->tag == "Platform" &&
                    ch->name().rfind("Platform_" + std::to_string(i) + "_", 0) == 0) {
                    p = ch.get();
                    break;
                }
            jumper->save_pos.emplace_back(p);
        }
        jumper->new_pos = n;
    }
};

TEST_F(tower_jump, a_death_goes_back_ten_platforms_or_to_the_first) {
    struct row {
        int recorded;
        int back_to;
        std::size_t left;
    };
    for (const row r : {row{12, 2, 2}, row{5, 0, 1}, row{10, 0, 1}, row{11, 1, 1}}) {
        record(r.recorded);
        const engine::vec3 expected = jumper->save_pos[static_cast<std::size_t>(r.back_to)]->position;
        jumper->Death();
        EXPECT_NEAR(hero->world_position().x, expected.x, 1e-3) << r.recorded;
        EXPECT_NEAR(hero->world_position().y, expected.y, 1e-3) << r.recorded;
        EXPECT_EQ(jumper->save_pos.size(), r.left) << r.recorded;
        EXPECT_EQ(jumper->new_pos, r.back_to);
    }
}

TEST_F(tower_jump, a_death_before_any_platform_stops_the_hero_where_it_is) {
    jumper->save_pos.clear();
    jumper->new_pos = 0;
    hero->get_component<engine::physics::rigid_body>()->set_velocity({1, 3});
    const engine::vec2 at = hero->world_position();
    jumper->Death();
    EXPECT_EQ(hero->world_position().x, at.x);
    EXPECT_EQ(hero->get_component<engine::physics::rigid_body>()->velocity().y, 0);
}

TEST_F(tower_jump, a_hop_in_the_air_does_nothing_and_a_platform_counts_once) {
    const std::size_t before = jumper->save_pos.size();
    ASSERT_GE(before, 1u);
    jumper->Jump(false);
    run_seconds(0.2);
    const bool was_left = jumper->left;
    jumper->Jump(true);  // in the air
    EXPECT_EQ(jumper->left, was_left);
    run_seconds(0.35);
    EXPECT_TRUE(jumper->isGround);  // 0.5 s after the first
    const std::size_t after_hop = jumper->save_pos.size();
    // Whichever way the hop went (a right hop on this tower's first row or a fall back), landing again
    // on a recorded platform adds nothing.
    engine::game_object* same = jumper->save_pos.back().get();
    jumper->on_trigger_enter(*same);
    EXPECT_EQ(jumper->save_pos.size(), after_hop);
}

TEST_F(tower_jump, the_pieces_are_always_under_the_hero_whichever_way_it_goes) {
    engine::random_source dice(17);
    float x = 0;
    for (int step = 0; step < 4000; ++step) {
        x += dice.range(0, 1) ? 0.5f : -0.5f;
        if (step % 500 == 499) {  // a death now and then, back to a platform of the middle piece
            x = 0.5f * static_cast<float>(dice.range(-7, 7));
            game->StartPos();
        }
        hero->position.x = x;
        game->Check_lv();
        // The hero's column and the next hop either side stand on a shown piece.
        for (float at : {x - 0.5f, x, x + 0.5f}) {
            bool covered = false;
            for (engine::game_object* lv : {game->lv_1.get(), game->lv_2.get()})
                if (lv->active_self() && std::abs(at - lv->position.x) <= Game_2::piece_width / 2 + 1e-3f)
                    covered = true;
            ASSERT_TRUE(covered) << "no piece under x = " << at << " (hero at " << x << ") at step " << step
                                 << ": lv_1 " << game->lv_1->position.x
                                 << (game->lv_1->active_self() ? "" : " hidden") << ", lv_2 "
                                 << game->lv_2->position.x << (game->lv_2->active_self() ? "" : " hidden")
                                 << ", active " << game->active << ", move " << game->move.x
                                 << ", thresholds " << game->move_lv_left << " " << game->move_lv_right << " "
                                 << game->new_lv_left << " " << game->new_lv_right;
        }
    }
}

TEST_F(tower_jump, the_hero_stops_when_the_game_ends) {
    Event_manager::end_game_event.raise();
    jumper->Jump(true);
    run_seconds(1);
    EXPECT_EQ(hero->get_component<engine::physics::rigid_body>()->velocity().y, 0);
}

struct tower_jump_bot : minigame_test::mini_game_bot {};

// Looks at the row above: the side whose platform stands half a unit over is the hop.
TEST_F(tower_jump_bot, climbs_from_the_menu_to_the_finish) {
    open_game(1);
    while (!ended() && rt.time().frame_count < 100000) {
        const auto w = world();
        double hx = 0, hy = 0;
        for (const auto& o : w["objects"])
            if (o["path"] == "Hero") hx = o["position"][0], hy = o["position"][1];
        bool left = false;
        for (const auto& o : w["objects"]) {
            if (o["tag"] != "Platform" || !o["visible"]) continue;
            const double x = o["position"][0], y = o["position"][1];
            if (std::abs(y - (hy + 2.5)) < 0.3 && std::abs(x - (hx - 0.5)) < 0.1) left = true;
        }
        line(left ? "tap Jumper.Jump_true" : "tap Jumper.Jump_false");
        line("wait 0.55");
    }
    expect_paid(true);
}

TEST_F(tower_jump_bot, stands_still_and_loses_when_the_clock_runs_out) {
    open_game(1);
    line("wait 61");
    expect_paid(false);
}

}  // namespace
