#pragma once
// Mends the values of a profile that the game uses as indexes, so that a damaged or hostile
// document can never send the game past the end of a table. One log line per mend.
#include <cstddef>

#include "core/save_json.h"

namespace profile_limits {
inline constexpr int hero_count = 119;       // hero ids 0..118
inline constexpr int power_lv_max = 11;      // hero levels 1..11
inline constexpr int mini_game_count = 8;    // "Mini_game_0".."Mini_game_7"
inline constexpr int background_count = 17;  // backgrounds 0..16
inline constexpr int language_count = 6;
inline constexpr int badge_count = 64;
// Where a mended index points: the values a new game starts with (background 15 is marked owned
// on every start, so it is always a sound choice).
inline constexpr int fallback_background = 15;
inline constexpr int fallback_mini_game = 7;
}  // namespace profile_limits

// Drops heroes whose id is not in the hero table and later copies of an id already listed, brings
// hero levels into 1..11, and points hero_active_n, miniGame_n, background_n, language_n and
// icon_hero_n at something that exists; puts negative currencies, tokens and pass level at 0.
void repair_profile(Save_json& save, int hero_count = profile_limits::hero_count);
