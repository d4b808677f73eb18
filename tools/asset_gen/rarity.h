#pragma once

namespace asset_gen {

inline constexpr int hero_count = 119;
inline constexpr int first_special_hero = 112;

// Rarity class of a hero id (0..6).
int rarity_of(int hero_id);
// The shop's and specials' heroes at the end of the table get a crown and an aura.
bool is_special_hero(int hero_id);

}  // namespace asset_gen
