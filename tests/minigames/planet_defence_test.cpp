// Planet defence: the pace by the clock in single precision with one special launch at each change,
// never the same launcher twice, the gun's aim angle and reload, the shields and the planet's single
// loss; and bots through the real game: one that shoots what comes and survives, one that does not.
#include <gtest/gtest.h>

#include <cmath>

#include "core/event_manager.h"
#include "mini_game_bot.h"
#include "minigames/click_game.h"
#include "minigames/game_5.h"
#include "minigames/gun.h"
#include "minigames/planet.h"
#include "minigames/pool_obj.h"
#include "raised_values.h"
#include "scene_fixture.h"
#include "scenes/mini_game_builders.h"
#include "scenes/scene_kit.h"
#include "support/raise_counter.h"

namespace {

TEST(planet_defence_pace, the_interval_by_the_clock_is_single_precision) {
    struct row {
        int timer;
        float interval;
    };
    for (const row r : {row{60, 1.0f}, row{45, 1.0f}, row{44, 0.9f}, row{30, 0.9f}, row{29, 0.8f},
                        row{15, 0.8f}, row{14, 0.7f}, row{0, 0.7f}}) {
        EXPECT_EQ(Game_5::interval_for(r.timer), r.interval) << r.timer;
    }
}

TEST(planet_defence_aim, the_angle_is_taken_on_the_screen_from_the_gun_to_the_touch) {
    struct row {
        engine::vec2 touch;
        float degrees;
    };
    const engine::vec2 gun{540, 1500};  // canvas units, y down
    for (const row r : {row{{840, 1500}, 0}, row{{540, 1000}, 90}, row{{240, 1500}, 180},
                        row{{840, 1200}, 45}, row{{240, 1200}, 135}, row{{540, 1800}, -90}}) {
        // The same direction: 180 and -180 are one turn apart.
        EXPECT_NEAR(std::remainder(Gun::aim_degrees(gun, r.touch) - r.degrees, 360.0f), 0, 1e-3f)
            << r.degrees;
    }
}

struct planet_defence : minigame_test::scene_fixture {
    Game_5* game = nullptr;
    Planet* planet = nullptr;
    minigame_test::raised_values<int> sounds{Event_manager::sound_event};
    menu_test::raise_counter<> lost{Event_manager::los_event};

    void SetUp() override {
        open_scene([](engine::scene& s) { game_scenes::build_planet_defence(s, scene_kit::canvas(s)); });
        game = get("Game_5").get_component<Game_5>();
        planet = get("Planet").get_component<Planet>();
    }
    int idle(int launcher) { return game->resp_pool[std::size_t(launcher)]->idle_count(); }
    int bullets_out() {
        Pool* p = get("bull_pool").get_component<Pool>();
        return p->size() - p->idle_count();
    }
};

TEST_F(planet_defence, a_special_launch_at_each_change_of_pace_and_no_launcher_twice_running) {
    game->stop_routine("Spanw");
    int specials = 0, last = -1;
    for (int t = 60; t >= 0; --t) {
        Base_miniGame::timer = t;
        const int before = idle(5);
        game->Spanw();
        // Back to the pool at once, so the special launcher never runs dry in this run.
        if (idle(5) < before) ++specials;
        std::vector<Pool_obj*> out;
        for (auto& ch : get("field").children())
            if (auto* m = ch->get_component<Pool_obj>()) out.push_back(m);
        for (Pool_obj* m : out) m->Return_pool();
        EXPECT_NE(game->prev_resp, last);
        last = game->prev_resp;
    }
    // At 44, 29 and 14 (to 0.9, 0.8 and 0.7): a pace kept as a double against the float would
    // launch one at every step.
    EXPECT_EQ(specials, 3);
    EXPECT_EQ(game->spawn, 0.7f);
}

TEST_F(planet_defence, taps_closer_than_the_reload_fire_one_bullet_toward_the_touch) {
    game->stop_routine("Spanw");
    rt.pointer().press({540, 300});
    rt.pointer().release({540, 300});
    run_frames(3);  // 0.05 s
    Click_Game::down_click_event.raise();
    EXPECT_EQ(bullets_out(), 1);
    EXPECT_NEAR(get("gun").world_rotation(), 90, 3);  // the touch is above the gun, near its line
    run_seconds(0.2);
    Click_Game::down_click_event.raise();
    EXPECT_EQ(bullets_out(), 2);
    EXPECT_EQ(sounds.values, (std::vector<int>{20, 20}));
}

TEST_F(planet_defence, three_shields_at_most_each_takes_a_meteorite_and_then_the_planet_goes_once) {
    engine::game_object& rock = get("Meteorite_0_0");
    for (int i = 0; i < 4; ++i) Planet::add_gift_event.raise();
    EXPECT_EQ(planet->shield_count, 3);
    EXPECT_TRUE(get("shield_2").visible());
    struct row {
        int shields_after;
        int losses;
    };
    for (const row r : {row{2, 0}, row{1, 0}, row{0, 0}, row{0, 1}, row{0, 1}}) {
        sounds.values.clear();
        planet->on_trigger_enter(rock);
        EXPECT_EQ(sounds.values.front(), 15);
        EXPECT_EQ(planet->shield_count, r.shields_after);
        EXPECT_EQ(lost.count, r.losses);
    }
    EXPECT_FALSE(get("shield_0").visible());
    EXPECT_TRUE(planet->los);
}

struct planet_defence_bot : minigame_test::mini_game_bot {};

// Every tenth of a second: the meteorite nearest the planet, aimed at where it will be when a
// bullet gets there.
TEST_F(planet_defence_bot, shoots_what_comes_and_survives_the_clock) {
    open_game(4);
    while (!ended() && rt.time().frame_count < 100000) {
        const auto w = world();
        double best = 1e9;
        double aim_x = 0, aim_y = 0;
        for (const auto& o : w["objects"]) {
            if (o["tag"] != "Bomb" || !o["visible"] || !o.contains("canvas")) continue;
            const double vx = o["velocity"][0], vy = o["velocity"][1];
            if (vx * vx + vy * vy < 1) continue;  // broken already
            const double x = o["position"][0], y = o["position"][1];
            const double d = std::hypot(x, y + 5.2);
            if (d >= best || std::abs(x) > 4.3 || y > 7.5) continue;  // on screen only
            best = d;
            const double t = std::hypot(x + 0.2, y + 2.9) / 30.0;
            aim_x = o["canvas"][0].get<double>() + vx * t * 120;
            aim_y = o["canvas"][1].get<double>() - vy * t * 120;
        }
        if (best < 1e9) line("tap at " + std::to_string(aim_x) + " " + std::to_string(aim_y));
        line("wait 0.1");
    }
    expect_paid(true);
}

TEST_F(planet_defence_bot, lets_them_fall_and_loses_the_planet) {
    open_game(4);
    line("wait 10");
    ASSERT_TRUE(ended());
    expect_paid(false);
}

}  // namespace
