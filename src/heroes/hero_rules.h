#pragma once
// The hero progression rules in one place: the level table (power needed and price), the rank bands
// by booty, the chest-game chance and the rarity colours. Displays and the level-up read them here.
// Every lookup takes whatever a profile holds: levels and rarities out of range are clamped, never
// used as indices.
#include <array>

#include "core/hero.h"
#include "core/save_json.h"
#include "platform/engine/math.h"

namespace hero_rules {

inline constexpr int max_level = 11;
inline constexpr int last_crystal_free_level = 8;  // levels above it are paid in crystals

// Power needed to leave a level and the price of that level-up, indexed by level - 1.
inline constexpr std::array<int, max_level> up_lv_power{20, 30, 40, 50, 80, 130, 210, 340, 550, 1000, 0};
inline constexpr std::array<int, max_level> price{20, 35, 75, 140, 290, 480, 800, 1250, 400, 1000, 0};

int clamped_level(int level);
int power_needed(int level);
int level_price(int level);
bool paid_in_crystals(int level);

struct rank_band {
    int rank = 1;        // 1..35
    int band_start = 0;  // booty where the rank begins
    int target = 10;     // booty where the next begins (1500 for the last)
};
inline constexpr int rank_count = 35;
inline constexpr int max_rank_booty = 1500;
rank_band rank_of(int booty);

// The chance in percent of a chest-game ticket after a won mini-game.
int chest_game_chance(int rarity, int level, bool owned);

// The colour of a rarity's image; rarity 6 (and anything unknown) keeps the image's own colour.
bool has_rarity_colour(int rarity);
engine::color rarity_colour(int rarity);

// Why a level-up cannot happen now (none: it can).
enum class refusal { none, max_level, no_power, no_coins, no_crystals };
refusal check_level_up(const Hero& hero, const Save_json& profile);
// Applies the level-up when the rules allow it; answers whether it did.
bool apply_level_up(Hero& hero, Save_json& profile);

}  // namespace hero_rules
