// The mini-game session: the clock, score input, the end (once), the payout with its single-precision
// bonuses and double-token charges, the doubled reward, pause and leaving.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "menu/menu_fixture.h"
#include "minigames/base_mini_game.h"
#include "platform/engine/random.h"
#include "scenes/mini_game_session.h"
#include "scenes/scene_kit.h"

namespace {

// Builds a mini-game session on a bare canvas and drives it through the global events, the clock
// and direct Win and Los calls, then checks its labels and what reached the profile. start
// replaces only the new-game flag and the hero list, so a test sets the multiplier or the charges
// before calling it. The clock value is static and shared by the sessions, while game points into
// the scene that the last start opened. The two member counters exist before any session is built,
// so they catch its very first start event.
struct session : menu_test::menu_fixture {
    Base_miniGame* game = nullptr;
    menu_test::raise_counter<> ended{Event_manager::end_game_event};
    menu_test::raise_counter<> started{Event_manager::start_game_event};

    // Level and rarity matter only to the chest chance; the other tests keep the defaults.
    void start(game_scenes::session_rules rules, int hero_level = 1, int hero_rarity = 0) {
        Save::save.new_game = true;
        Hero starter;
        starter.power_lv = hero_level;
        starter.rarity = hero_rarity;
        Save::save.list_hero = {starter};
        open_scene([&](engine::scene& s) {
            engine::game_object& canvas = scene_kit::canvas(s);
            game = &game_scenes::build_mini_game_session(canvas, rules).session;
        });
        run_frames(1);
    }
    std::string text(engine::ui::text* t) const { return t ? t->value() : "<none>"; }
};

TEST_F(session, starts_once_built_and_runs_its_clock_on_game_time) {
    start({});
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(Base_miniGame::timer, 60);
    run_seconds(10);
    EXPECT_EQ(Base_miniGame::timer, 50);
    EXPECT_EQ(text(game->timer_t), "50");
    game->Stop();  // paused: the clock stands still
    run_seconds(5);
    EXPECT_EQ(Base_miniGame::timer, 50);
    game->Button();
    // 50 s are left on the clock; the extra tenth carries the run past the last tick.
    run_seconds(50.1);
    EXPECT_TRUE(game->ended());
    EXPECT_FALSE(game->win);  // the clock ran out of a game that is not a survival game
    EXPECT_EQ(ended.count, 1);
}

TEST_F(session, the_survival_score_is_computed_in_single_precision) {
    // The values fit 50 less 50/60 for each second, cut toward zero: 61 gives -0.83 and so 0, 62
    // gives -1.67 and so -1.
    EXPECT_EQ(Base_miniGame::survival_score(1), 49);
    EXPECT_EQ(Base_miniGame::survival_score(30), 25);
    EXPECT_EQ(Base_miniGame::survival_score(60), 0);
    EXPECT_EQ(Base_miniGame::survival_score(61), 0);
    EXPECT_EQ(Base_miniGame::survival_score(62), -1);
    // The second rule makes this a survival game, where running out of time is a win.
    start({50, true});
    run_seconds(60.1);
    EXPECT_TRUE(game->ended());
    EXPECT_TRUE(game->win);
    EXPECT_EQ(game->score, 49);  // the score of the second before the clock ran out
    EXPECT_EQ(Save::save.booty_count, 49);
}

TEST_F(session, score_input_and_its_floating_text) {
    start({50, false});
    Event_manager::add_score_event.raise(3);
    Event_manager::add_score_event.raise(-5);
    // 3 - 5 would be -2, but the score stops at 0 while the floating text still shows the full -5.
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(text(game->add_score_t), "-5");
    EXPECT_EQ(game->add_score_t->tint.g, 0.0f);
    EXPECT_EQ(text(game->score_t), "0/50");
    Event_manager::add_time_event.raise(5);
    EXPECT_EQ(text(game->add_score_t), "+5 sec");
    EXPECT_EQ(Base_miniGame::timer, 65);
    Event_manager::progress_event.raise(33);
    // Progress is a percentage of the goal, cut down: 33% of 50 is 16.5, so 16.
    EXPECT_EQ(game->score, 16);
    Event_manager::progress_event.raise(250);  // clamped to the course
    EXPECT_EQ(game->score, 50);
    EXPECT_EQ(text(game->score_t), "100%");
    // The floating text goes 0.5 s after the last of several quick scores.
    Event_manager::move_add_score_event.raise({0, 0, 0});
    run_seconds(0.3);
    Event_manager::move_add_score_event.raise({0, 0, 0});
    run_seconds(0.3);
    // 0.6 s after the first move but only 0.3 s after the second, which restarted the wait; the
    // next 0.3 s brings it to 0.6 s and the text goes.
    EXPECT_NE(text(game->add_score_t), "");
    run_seconds(0.3);
    EXPECT_EQ(text(game->add_score_t), "");
}

// One row of the payout table: the inputs, then what is expected on top of the base score. The
// multiplier bonus is the same for booty, tokens and crystals; charges add to the tokens alone,
// one token for each charge. In the last row 2.0 x 53 = 106 everywhere, and the single charge
// makes the token bonus 107.
struct payout_case {
    bool win;
    int score;
    float multiplier;
    int charges;
    int booty_bonus, token_bonus, crystal_bonus;
    int charges_after;
};

TEST_F(session, the_payout_with_its_bonuses_and_charges) {
    const payout_case cases[] = {
        {false, 0, 0, 0, 0, 0, 0, 0},     // a loss with nothing pays as 1
        {false, 7, 0.5f, 0, 3, 3, 3, 0},  // trunc(0.5 x 7) = 3
        {true, 10, 0, 3, 0, 3, 0, 0},     // three charges used
        {true, 10, 0, 30, 0, 10, 0, 20},  // no more charges than tokens
        {true, 20, 0.3f, 0, 6, 6, 6, 0},  // 0.3f x 20 = 6.0000002 in single precision: 6
        {false, 53, 2.0f, 1, 106, 107, 106, 0},
    };
    for (const payout_case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        // The payout adds to the profile, so each row starts from an empty one; this has to come
        // before start, which puts the hero in.
        Save::save = Save_json{};
        Save::save.multiplier = c.multiplier;
        Save::save.token_x2_count = c.charges;
        start({1000, false});
        menu_test::raise_counter<int> booty_events(Event_manager::addReward_Booty_event);
        game->score = c.score;
        if (c.win)
            game->Win();
        else
            game->Los();
        const int s = c.score < 1 ? 1 : c.score;
        EXPECT_EQ(Save::save.booty_count, s + c.booty_bonus);
        EXPECT_EQ(Save::save.pass_count, s + c.token_bonus);
        EXPECT_EQ(Save::save.cristals_count, s + c.crystal_bonus);
        EXPECT_EQ(Save::save.token_x2_count, c.charges_after);
        // Takes the multiplier's share out again to leave the base coins. For score 7 and
        // multiplier 0.5 the base is 14 and the bonus 7, so 21 paid less 7 gives 14, twice the
        // score.
        const int coins =
            Save::save.coint_count - static_cast<int>(c.multiplier * static_cast<float>(game->addCoint));
        if (c.win) {
            // A win pays a drawn amount that does not depend on the score; a loss pays two coins a
            // point.
            EXPECT_GE(coins, 75);
            EXPECT_LE(coins, 85);
            EXPECT_GE(game->addBubbleGum, 18);
            EXPECT_LE(game->addBubbleGum, 25);
        } else {
            EXPECT_EQ(coins, 2 * s);
            EXPECT_GE(game->addBubbleGum, 9);
            EXPECT_LE(game->addBubbleGum, 12);
        }
        EXPECT_EQ(booty_events.count, 1);
        EXPECT_EQ(game->rewardBonus[0]->active_self(), c.booty_bonus > 0);
        EXPECT_EQ(game->rewardBonus[1]->active_self(), c.token_bonus > 0);
    }
}

TEST_F(session, the_chest_ticket_is_drawn_below_the_heros_chance) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Save::save = Save_json{};
        start({1000, false}, 3, 2);  // chance 3 x 2 + 4 x 3 + 3 = 21
        // Seeded after the scene is built, so draws made while building do not count. The ticket
        // has to be the first draw Win makes, or it would no longer match the draw from the twin
        // source below.
        rt.random().seed(seed);
        engine::random_source same(seed);
        const int r = same.range(0, 100);
        game->Win();
        // The comparison is strict: a draw of 20 gives the ticket, 21 does not.
        EXPECT_EQ(Save::save.chestGame, r < 21 ? 1 : 0) << "seed " << seed << " drew " << r;
    }
}

TEST_F(session, the_end_runs_once_whatever_the_games_still_report) {
    start({50, false});
    // Reaching the goal of 50 ends the game as a win and pays at once.
    Event_manager::add_score_event.raise(50);
    EXPECT_TRUE(game->win);
    const Save_json after_first = Save::save;
    Event_manager::win_event.raise();
    Event_manager::los_event.raise();
    Event_manager::add_score_event.raise(60);
    Event_manager::add_time_event.raise(5);
    Event_manager::progress_event.raise(100);
    run_seconds(70);  // the clock is stopped: it cannot end the game again
    EXPECT_EQ(ended.count, 1);
    EXPECT_TRUE(game->win);
    EXPECT_EQ(Save::save.booty_count, after_first.booty_count);
    EXPECT_EQ(Save::save.coint_count, after_first.coint_count);
}

TEST_F(session, the_doubled_reward_pays_the_base_once_and_the_fifth_tap_leaves) {
    start({50, false});
    menu_test::raise_counter<std::string> loads(Event_manager::load_scene_event);
    menu_test::raise_counter<> doubled(Event_manager::showAdsMiniGame_event);
    Event_manager::showAdsReward_event.raise();  // an ad finished before the game ended pays nothing
    EXPECT_EQ(doubled.count, 0);
    game->score = 12;
    game->Los();
    // Leaving is not offered until the booty has finished being added.
    EXPECT_FALSE(game->close_b->active_self());
    Event_manager::end_addBooty_event.raise();
    EXPECT_TRUE(game->close_b->active_self());
    // Taken after the loss has been paid, so the differences below are the doubled part alone.
    const int booty = Save::save.booty_count, coins = Save::save.coint_count;
    const int hero_booty = Save::save.list_hero[0].booty;
    Event_manager::showAdsReward_event.raise();
    Event_manager::showAdsReward_event.raise();
    EXPECT_EQ(doubled.count, 1);
    EXPECT_EQ(Save::save.booty_count, booty + 12);
    // A loss with score 12 has a base of 2 x 12 = 24 coins; the second ad event adds nothing more.
    EXPECT_EQ(Save::save.coint_count, coins + 24);
    EXPECT_EQ(Save::save.list_hero[0].booty, hero_booty + 12);
    EXPECT_TRUE(game->rewardAds[0]->active_self());
    // The doubled reward shows entry 0, and these four taps go on to entry 4; the tap after that
    // leaves the game.
    for (int tap = 0; tap < 4; ++tap) game->ClickNextReward();
    EXPECT_TRUE(game->rewardAds[4]->active_self());
    EXPECT_EQ(loads.count, 0);
    // Leaving from a pause has to set the time scale back to 1, because it belongs to the runtime
    // and would carry over into the next scene. The Exit that follows must not load a second time.
    game->Stop();
    game->ClickNextReward();
    game->Exit();
    EXPECT_EQ(loads.count, 1);
    EXPECT_EQ(rt.time().time_scale, 1.0f);
}

}  // namespace
