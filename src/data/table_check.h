#pragma once
// What the game's logic relies on in its two tables. A table that breaks one of these would send
// some panel past the end of an array, so the start stops instead. Each check answers an empty text,
// or what is wrong, naming the row.
#include <string>

#include "core/profile_repair.h"
#include "data/hero_excel.h"
#include "data/reward_excel.h"

namespace table_limits {
inline constexpr int hero_rows = profile_limits::hero_count;  // hero ids 0..118 (the picture caches' size)
inline constexpr int trophy_road_rows = 128;                  // the profile's reward_add flags
inline constexpr int rarity_max = 6;                          // rarities 0..6 (colours, counters)
inline constexpr int chest_kinds = 5;    // chest kinds 0..4 (chest pictures, shop counters)
inline constexpr int hero_classes = 6;   // "Hero.Class_0" .. "Hero.Class_5"
inline constexpr int statistic_max = 5;  // each characteristic shows up to five pips
}  // namespace table_limits

// Rows 0.. with id = row, at most 119 of them and at least the starter hero, rarity 0..6, class
// 0..5, chest kind 0..4, characteristics 0..5.
std::string check_hero_table(const Hero_excel_list& table);

// At most 128 rows with id = row, each threshold above the previous one with booty_count_prev equal
// to it (0 for the first), a reward_type that names a reward kind, and a count that fits the kind:
// a chest kind 0..4, a hero id of the hero table, or an amount of at least 0.
std::string check_trophy_road_table(const Reward_Excel_List& table, const Hero_excel_list& heroes);
