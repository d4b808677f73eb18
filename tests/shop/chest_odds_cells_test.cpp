// The odds card from every place a chest is given: the season pass's chest cells (free and paid, the
// paid one also while the pass is not bought) and the trophy road's chest rows, through their odds
// buttons in the real menu scene. The card names the chest kind, shows the figures of the next chest
// with the heroes owned now, and costs or claims nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shop/chest_odds_view.h"
#include "shop_fixture.h"

namespace {

struct chest_odds_cells : shop_test::shop_fixture {
    void expect_card_of(int kind) {
        ASSERT_TRUE(shown("odds_panel"));
        EXPECT_EQ(key_of("odds_panel/Card/name_t"), "Reward.Chest_" + std::to_string(kind));
        EXPECT_EQ(key_of("odds_panel/Card/Note"), "UI.Odds_Note");
        const chest_odds::odds expected = chest_odds::compute(kind, Save::save.chest_chance,
                                                              Save::save.list_hero, Resources_load::list_hero);
        EXPECT_EQ(text_of("odds_t_0"), Chest_odds::row(expected.nothing, expected.open[0]));
        EXPECT_EQ(text_of("odds_t_1"), Chest_odds::row(expected.hero[1], expected.open[1]));
        EXPECT_EQ(text_of("odds_t_8"), Chest_odds::row(expected.cristals, expected.open[8]));
        EXPECT_EQ(text_of("odds_t_10"), Chest_odds::row(expected.new_hero, expected.open[10]));
        EXPECT_EQ(text_of("margin_t"),
                  Chest_odds::margin(*std::max_element(expected.open.begin(), expected.open.end())));
        tap("Chest_odds.Close");
        run_seconds(0.3);
        EXPECT_FALSE(shown("odds_panel"));
    }
};

TEST_F(chest_odds_cells, the_pass_chest_cells_open_the_odds_of_their_chest_kind_and_claim_nothing) {
    player(0, 0, 0, {{0, 1, 0, 0}, {12, 1, 0, 0}});
    Save::save.chest_chance = {50000, 7000, 3000, 1500, 800, 500, 300, 4000, 12000, 9000};
    open_main();
    tap("Panel_Manager.Open_pass_panel");
    run_frames(10);
    ASSERT_TRUE(shown("pass_panel"));
    // Level 5: a chest of kind 0 in the free row, of kind 3 in the paid row (the pass not bought).
    struct cell {
        const char* button;
        int kind;
    };
    for (const cell& c : {cell{"Pass_reward.Odds_free_5", 0}, cell{"Pass_reward.Odds_paid_5", 3}}) {
        SCOPED_TRACE(c.button);
        tap(c.button);
        run_seconds(0.3);
        expect_card_of(c.kind);
    }
    EXPECT_FALSE(Save::save.pass_free_reward_add[5]);
    EXPECT_FALSE(Save::save.pass_active_reward_add[5]);
    // Only chest cells have the button.
    EXPECT_EQ(find("Pass_reward.Odds_free_0"), nullptr);
}

TEST_F(chest_odds_cells, a_trophy_road_chest_row_opens_the_odds_of_its_chest_while_still_locked) {
    player(0, 0, 0);
    open_main();
    tap("Panel_Manager.Open_rewards_panel");
    run_frames(10);
    ASSERT_TRUE(shown("rewards_panel"));
    // Row 1 is a chest of kind 0 at 60 trophies; the player has none.
    tap("Reward.Odds_1");
    run_seconds(0.3);
    expect_card_of(0);
    EXPECT_FALSE(Save::save.reward_add[1]);
    EXPECT_EQ(find("Reward.Odds_0"), nullptr);
}

TEST(chest_odds_margin, a_row_shows_the_range_its_figure_lies_in_once_it_can_move_the_digits) {
    const struct {
        double chance, open;
        const char* shown;
    } cases[] = {{0.5378, 0, "53.78%"},
                 {0.5378, 4.9e-5, "53.78%"},
                 {0.53781, 0.0272, "53.78-56.51%"},  // rounded outwards
                 {0, 0.001, "0.00-0.10%"},
                 {0.999, 0.01, "99.90-100.00%"}};
    for (const auto& c : cases) EXPECT_EQ(Chest_odds::row(c.chance, c.open), c.shown) << c.chance << " " << c.open;
}

TEST(chest_odds_margin, is_what_was_left_out_rounded_up_to_the_shown_digits_once_it_can_move_them) {
    const struct {
        double left_out;
        const char* shown;
    } cases[] = {{0, ""},
                 {4.9e-5, ""},
                 {5e-5, "\u00B10.01%"},
                 {1.01e-4, "\u00B10.02%"},
                 {2.53e-4, "\u00B10.03%"},
                 {1.2e-3, "\u00B10.12%"}};
    for (const auto& c : cases) EXPECT_EQ(Chest_odds::margin(c.left_out), c.shown) << c.left_out;
}

TEST_F(chest_odds_cells, the_shop_card_shows_the_margin_under_the_table_only_when_ways_were_left_out) {
    player(0, 0, 0);
    // Every hero owned for a long time: a third of the weight on closed hero slots, too many ways to
    // follow each.
    Save::save.list_hero = Resources_load::list_hero;
    Save::save.chest_chance = {27773, 2248, 5585, 1263, 9103, 10031, 4540, 0, 19239, 20213};
    open_main();
    tap("Panel_Manager.Open_shop_panel");
    run_frames(10);
    tap("Shop_panel.Odds_1");
    run_seconds(0.3);
    const chest_odds::odds late =
        chest_odds::compute(1, Save::save.chest_chance, Save::save.list_hero, Resources_load::list_hero);
    ASSERT_GE(late.left_out, 5e-5);
    EXPECT_NE(text_of("margin_t"), "");
    // With no hero left to find, the hero rows are exact; the empty chest's row is a range.
    EXPECT_EQ(text_of("odds_t_1"), "0%");
    EXPECT_EQ(text_of("odds_t_10"), "0%");
    EXPECT_NE(text_of("odds_t_0").find('-'), std::string::npos);
    expect_card_of(1);

    Save::save.list_hero = {Resources_load::list_hero[0]};  // a new player: every way followed
    tap("Shop_panel.Odds_1");
    run_seconds(0.3);
    EXPECT_EQ(text_of("margin_t"), "");
    expect_card_of(1);
}

}  // namespace
