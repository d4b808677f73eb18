/*
 * Answers questions about levels, ranks, chances and colours from fixed tables, and carries out
 * the level-up. The lookups keep no state; apply_level_up alone changes the hero and profile it is
 * given, after check_level_up agrees.
 */
#include "heroes/hero_rules.h"

#include <algorithm>

namespace hero_rules {

namespace {
// Band starts of ranks 1..35; each rank's target is the next start, the last one's is its own start.
constexpr std::array<int, rank_count> band_starts{
    0,   10,  20,  30,  40,  60,  80,  100, 120, 140, 160, 180,  220,  260,  300,  340,  380, 420,
    460, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000, 1100, 1200, 1300, 1400, 1500};

constexpr std::array<engine::color, 6> colours{{
    {0.5764706f, 0.8392157f, 0.95686275f, 1},
    {0.18039216f, 0.8666667f, 0.10980392f, 1},
    {0.011764706f, 0.5254902f, 0.972549f, 1},
    {0.69411767f, 0.08627451f, 0.93333334f, 1},
    {0.9372549f, 0.25490198f, 0.2509804f, 1},
    {0.972549f, 0.78431374f, 0.1254902f, 1},
}};
}  // namespace

int clamped_level(int level) {
    return std::clamp(level, 1, max_level);
}

// Level 1 reads entry 0. A level of 0 or less reads it too, and one above 11 reads the last entry,
// 0.
int power_needed(int level) {
    return up_lv_power[static_cast<std::size_t>(clamped_level(level) - 1)];
}

int level_price(int level) {
    return price[static_cast<std::size_t>(clamped_level(level) - 1)];
}

bool paid_in_crystals(int level) {
    return level > last_crystal_free_level;
}

// Keeps the last band that starts at or below the booty, which needs the starts in rising order.
// Booty 45 gives rank 5, from 40 to 60; negative booty stays at rank 1; 1500 gives rank 35 with
// start and target equal.
rank_band rank_of(int booty) {
    int index = 0;
    for (int i = 0; i < rank_count; ++i)
        if (band_starts[static_cast<std::size_t>(i)] <= booty) index = i;
    const int start = band_starts[static_cast<std::size_t>(index)];
    const int target = index + 1 < rank_count ? band_starts[static_cast<std::size_t>(index + 1)] : start;
    return {index + 1, start, target};
}

// Rarity 2 at level 5 gives 6 + 20 + 3 = 29 when owned and 13 when not, the same as owned at level
// 1.
int chest_game_chance(int rarity, int level, bool owned) {
    return owned ? 3 * rarity + 4 * level + 3 : 3 * rarity + 7;
}

bool has_rarity_colour(int rarity) {
    return rarity >= 0 && rarity < static_cast<int>(colours.size());
}

engine::color rarity_colour(int rarity) {
    return has_rarity_colour(rarity) ? colours[static_cast<std::size_t>(rarity)] : engine::color{1, 1, 1, 1};
}

// Power is tested before money, so a hero short of both is refused for power. A level below 1 is
// refused as max_level.
refusal check_level_up(const Hero& hero, const Save_json& profile) {
    if (hero.power_lv < 1 || hero.power_lv >= max_level) return refusal::max_level;
    if (hero.power < power_needed(hero.power_lv)) return refusal::no_power;
    const int cost = level_price(hero.power_lv);
    if (paid_in_crystals(hero.power_lv))
        return profile.cristals_count >= cost ? refusal::none : refusal::no_crystals;
    return profile.coint_count >= cost ? refusal::none : refusal::no_coins;
}

bool apply_level_up(Hero& hero, Save_json& profile) {
    if (check_level_up(hero, profile) != refusal::none) return false;
    const int cost = level_price(hero.power_lv);
    (paid_in_crystals(hero.power_lv) ? profile.cristals_count : profile.coint_count) -= cost;
    // The level rises last, since currency, price and power are all looked up by the old level.
    // Spare power is kept: level 3 with 50 becomes level 4 with 10.
    hero.power -= power_needed(hero.power_lv);
    hero.power_lv += 1;
    return true;
}

}  // namespace hero_rules
