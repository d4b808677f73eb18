// The progression rules: level-ups, ranks by booty, the chest-game chance.
#include "heroes/hero_rules.h"

#include <gtest/gtest.h>

namespace {

// The state before, the expected answer and the state after. For a refusal the last four values
// repeat the first four, so a partial payment fails the case.
struct level_up_case {
    int level, power, coins, crystals;
    hero_rules::refusal refused;
    int level_after, power_after, coins_after, crystals_after;
};

TEST(hero_rules, level_ups_take_power_and_the_currency_of_the_level) {
    using R = hero_rules::refusal;
    // Power is checked before money. Level 1 takes 20 power and 20 coins, so 25 power leaves 5.
    // Level 9 takes 550 power and 400 crystals and leaves the 5000 coins alone; with 399 crystals
    // nothing is taken.
    const level_up_case cases[] = {
        {1, 25, 20, 0, R::none, 2, 5, 0, 0},
        {1, 19, 20, 0, R::no_power, 1, 19, 20, 0},
        {1, 25, 19, 0, R::no_coins, 1, 25, 19, 0},
        {8, 340, 1250, 0, R::none, 9, 0, 0, 0},
        {9, 600, 5000, 399, R::no_crystals, 9, 600, 5000, 399},
        {9, 600, 5000, 400, R::none, 10, 50, 5000, 0},
        {10, 1000, 0, 1000, R::none, 11, 0, 0, 0},
        {11, 99999, 99999, 99999, R::max_level, 11, 99999, 99999, 99999},
        // Damaged records never level up, never go negative.
        {0, 500, 500, 500, R::max_level, 0, 500, 500, 500},
        {12, 500, 500, 500, R::max_level, 12, 500, 500, 500},
        {3, -5, 500, 500, R::no_power, 3, -5, 500, 500},
    };
    for (const auto& c : cases) {
        Hero h;
        h.power_lv = c.level;
        h.power = c.power;
        Save_json profile;
        profile.coint_count = c.coins;
        profile.cristals_count = c.crystals;
        SCOPED_TRACE("level " + std::to_string(c.level) + " power " + std::to_string(c.power));
        // The check has to come before the apply, which changes both the hero and the profile it
        // is given.
        EXPECT_EQ(hero_rules::check_level_up(h, profile), c.refused);
        EXPECT_EQ(hero_rules::apply_level_up(h, profile), c.refused == R::none);
        EXPECT_EQ(h.power_lv, c.level_after);
        EXPECT_EQ(h.power, c.power_after);
        EXPECT_EQ(profile.coint_count, c.coins_after);
        EXPECT_EQ(profile.cristals_count, c.crystals_after);
    }
}

TEST(hero_rules, ranks_follow_the_booty_bands) {
    struct rank_case {
        int booty, rank, start, target;
    };
    // A band includes its start but not its target: 10 is already rank 2, while 59 still belongs
    // to 40 to 60. Negative booty reads as rank 1, and from 1500 on start and target are equal.
    const rank_case cases[] = {{-7, 1, 0, 10},         {0, 1, 0, 10},          {10, 2, 10, 20},
                               {59, 5, 40, 60},        {615, 22, 600, 650},    {1099, 30, 1000, 1100},
                               {1499, 34, 1400, 1500}, {1500, 35, 1500, 1500}, {90000, 35, 1500, 1500}};
    for (const auto& c : cases) {
        const auto band = hero_rules::rank_of(c.booty);
        EXPECT_EQ(band.rank, c.rank) << c.booty;
        EXPECT_EQ(band.band_start, c.start) << c.booty;
        EXPECT_EQ(band.target, c.target) << c.booty;
    }
}

TEST(hero_rules, chest_game_chance_by_rarity_level_and_ownership) {
    // Owned, 3 * 2 + 4 * 3 + 3 = 21. Not owned, the level passed in is ignored and counts as 1: 6
    // + 4 + 3 = 13.
    EXPECT_EQ(hero_rules::chest_game_chance(2, 3, true), 21);
    EXPECT_EQ(hero_rules::chest_game_chance(2, 3, false), 13);
    EXPECT_EQ(hero_rules::chest_game_chance(0, 1, true), 7);
    EXPECT_EQ(hero_rules::chest_game_chance(6, 11, true), 65);
}

TEST(hero_rules, each_rarity_has_its_colour_and_rarity_6_keeps_the_image_its_own) {
    const engine::color colours[] = {
        {0.5764706f, 0.8392157f, 0.95686275f, 1}, {0.18039216f, 0.8666667f, 0.10980392f, 1},
        {0.011764706f, 0.5254902f, 0.972549f, 1}, {0.69411767f, 0.08627451f, 0.93333334f, 1},
        {0.9372549f, 0.25490198f, 0.2509804f, 1},  {0.972549f, 0.78431374f, 0.1254902f, 1},
    };
    for (int rarity = 0; rarity < 6; ++rarity) {
        EXPECT_TRUE(hero_rules::has_rarity_colour(rarity)) << rarity;
        EXPECT_EQ(hero_rules::rarity_colour(rarity), colours[rarity]) << rarity;
    }
    // The first value past the colours, one further on and a negative one: callers ask this before
    // they take a colour.
    for (int rarity : {6, -1, 7}) EXPECT_FALSE(hero_rules::has_rarity_colour(rarity)) << rarity;
}

TEST(hero_rules, tables_are_looked_up_inside_their_bounds_whatever_the_level) {
    // Both ends of the range 1 to 11, their neighbours outside it, and values far beyond.
    for (int level : {-100, 0, 1, 11, 12, 1000000}) {
        EXPECT_GE(hero_rules::power_needed(level), 0);
        EXPECT_GE(hero_rules::level_price(level), 0);
    }
    EXPECT_EQ(hero_rules::power_needed(1), 20);
    EXPECT_EQ(hero_rules::level_price(9), 400);
    // Level 9 is the first paid in crystals; 8 is the last paid in coins.
    EXPECT_TRUE(hero_rules::paid_in_crystals(9));
    EXPECT_FALSE(hero_rules::paid_in_crystals(8));
}

}  // namespace
