#pragma once

#include <filesystem>

namespace asset_gen {

inline constexpr int hero_count = 119;
inline constexpr int first_special_hero = 112;

// Reads every hero's rarity from the game's hero table; false (with a message) when it is damaged.
bool load_hero_rarities(const std::filesystem::path& hero_table);
// Rarity class of a hero id (0..6).
int rarity_of(int hero_id);
// The shop's and specials' heroes at the end of the table get a crown and an aura.
bool is_special_hero(int hero_id);

}  // namespace asset_gen
