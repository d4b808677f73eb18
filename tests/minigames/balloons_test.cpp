// Balloons: the waves and their pace, the fifteenth balloon that never rises, what each wave carries,
// popping once by touch and never in pause, the top that scores nothing; and a bot that plays the
// real game from the menu to a win, and one that lets the clock run out.
#include <gtest/gtest.h>

#include <set>

#include "core/event_manager.h"
#include "mini_game_bot.h"
#include "minigames/game_1.h"
#include "platform/engine/random.h"
#include "raised_values.h"
#include "scene_fixture.h"
#include "scenes/mini_game_builders.h"
#include "scenes/scene_kit.h"

namespace {

struct balloons : minigame_test::scene_fixture {
    Game_1* game = nullptr;
    Base_miniGame* session = nullptr;
    minigame_test::raised_values<int> scored{Event_manager::add_score_event};
    minigame_test::raised_values<int> sounds{Event_manager::sound_event};

    void SetUp() override {
        open_scene([](engine::scene& s) { game_scenes::build_balloons(s, scene_kit::canvas(s)); });
        run_frames(1);
        game = get("Game_1").get_component<Game_1>();
        session = get("Base_miniGame").get_component<Base_miniGame>();
    }
    Ball& ball(int i) { return *game->ball[static_cast<std::size_t>(i)].get(); }
};

TEST_F(balloons, fourteen_to_a_wave_at_its_pace_and_the_fifteenth_never_rises) {
    ASSERT_NE(game, nullptr);
    run_seconds(1.01);
    EXPECT_TRUE(ball(0).object().visible());
    EXPECT_EQ(ball(0).speed, 4);
    const float y0 = ball(0).object().position.y;
    run_seconds(0.5);
    EXPECT_NEAR(ball(0).object().position.y - y0, 2.0f, 0.1f);  // 4 units a second, straight up
    EXPECT_EQ(ball(3).speed, 4);                                // not launched yet: as authored
    run_seconds(13);
    EXPECT_EQ(game->round, 1);
    EXPECT_EQ(game->resp_count, 0);
    EXPECT_EQ(ball(3).speed, 5);  // an authored gift, one faster than its wave
    EXPECT_TRUE(ball(3).gift);
    EXPECT_TRUE(ball(5).bomb);
    EXPECT_EQ(ball(0).speed, 4);
    run_seconds(1);
    EXPECT_EQ(ball(0).speed, 5);  // wave 1
    for (int s = 0; s < 40 && !session->ended(); ++s) {
        EXPECT_FALSE(ball(14).object().visible());
        run_seconds(1);
    }
}

TEST_F(balloons, from_the_third_wave_the_dice_decide) {
    game->round = 2;
    engine::runtime::current().random().seed(11);
    int plain = 0, bombs = 0, gifts = 0;
    const int draws = 5000;
    for (int i = 0; i < draws; ++i) {
        game->resp_count = 0;
        game->Spanw();
        Ball& b = ball(0);
        if (b.gift) {
            ++gifts;
            EXPECT_EQ(b.speed, 7);
        } else {
            EXPECT_EQ(b.speed, 6);
            b.bomb ? ++bombs : ++plain;
        }
    }
    EXPECT_NEAR(plain / double(draws), 0.6, 0.03);
    EXPECT_NEAR(bombs / double(draws), 0.2, 0.03);
    EXPECT_NEAR(gifts / double(draws), 0.2, 0.03);
}

TEST_F(balloons, a_touch_pops_once_scores_by_cargo_and_pause_and_the_top_score_nothing) {
    struct row {
        bool gift, bomb;
        int points, cargo_sound;
    };
    for (const row r : {row{false, false, 1, -1}, row{true, false, 3, 12}, row{false, true, -5, 11},
                        row{true, true, 3, 12}}) {
        Ball& b = ball(7);
        b.object().set_active(false);
        b.gift = r.gift;
        b.bomb = r.bomb;
        b.object().set_active(true);
        scored.values.clear();
        sounds.values.clear();
        tap("Ball_7");
        tap("Ball_7");
        ASSERT_EQ(scored.values.size(), 1u);
        EXPECT_EQ(scored.values[0], r.points);
        EXPECT_EQ(sounds.values.front(), 13);
        if (r.cargo_sound >= 0) {
            EXPECT_EQ(sounds.values.back(), r.cargo_sound);
        }
        run_seconds(0.45);
        EXPECT_FALSE(b.object().visible());
    }
    // Paused: nothing.
    Ball& b = ball(8);
    b.object().set_active(true);
    session->Stop();
    scored.values.clear();
    b.Click_ball();
    EXPECT_TRUE(scored.values.empty());
    session->Play();
    // Left to rise: it reaches the top and goes, unscored.
    b.speed = 8;
    run_seconds(3);
    EXPECT_FALSE(b.object().visible());
    EXPECT_FALSE(b.stop);
}

struct balloons_bot : minigame_test::mini_game_bot {};

// Pops every balloon in sight that carries no bomb, a tap each tenth of a second.
TEST_F(balloons_bot, plays_from_the_menu_to_a_win) {
    open_game(0);
    while (!ended() && rt.time().frame_count < 100000) {
        // A balloon on screen whose hero still shows (not popped) and that carries no bomb.
        std::set<std::string> showing, bombs;
        const auto w = world();
        for (const auto& o : w["objects"]) {
            const std::string path = o["path"];
            const auto slash = path.find("/Ball_");
            if (slash == std::string::npos || !o["visible"]) continue;
            const std::string ball = path.substr(slash + 1, path.find('/', slash + 1) - slash - 1);
            if (o["name"] == "bomb") bombs.insert(ball);
            if (o["name"] == "hero" && o["position"][1] > -7.0) showing.insert(ball);
        }
        std::string target;
        for (const std::string& b : showing)
            if (!bombs.count(b)) target = b;
        if (!target.empty() && !try_line("tap " + target)) ADD_FAILURE() << last_error;
        line("wait 0.1");
    }
    expect_paid(true);
    EXPECT_GE(session()->score, 50);
}

TEST_F(balloons_bot, lets_every_balloon_go_and_loses_when_the_clock_runs_out) {
    open_game(0);
    line("wait 61");
    expect_paid(false);
}

}  // namespace
