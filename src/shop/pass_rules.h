#pragma once
// The season pass's rules in one place: the price of each level in tokens, the token level-ups with
// their bound per call, and what can be claimed. Pure, on the profile's fields.
#include <cstdint>

#include "core/save_json.h"

namespace pass_rules {

inline constexpr int levels = 70;  // the track: levels 0..70, one free and one paid reward each
inline constexpr int cells = levels + 1;
inline constexpr int first_price = 50;
inline constexpr int top_price = 2630;      // from level 70 on
inline constexpr int level_price = 50;      // crystals for one level
inline constexpr int pass_price = 400;      // crystals for the paid track
inline constexpr int max_level_ups = 1000;  // per call; the rest waits for the next

// What reaching level L adds to the price of the next one.
int price_step(int reached);
// The price of the level after `reached`, from a new season's 50.
int price_at(int reached);

struct level_ups {
    int levels = 0;               // levels gained by this call
    int beyond_track = 0;         // of them, past level 70 (each one chest_2_count)
    bool bounded = false;         // stopped at max_level_ups with tokens left for the next call
    bool price_repaired = false;  // a level below 0 or a price of 0 or less was mended
};
// Turns tokens into levels while they pay for the next one, at most max_level_ups times.
level_ups spend_tokens(Save_json& s);

// Rewards of reached levels not claimed yet, free and paid (paid count before the pass is bought).
int claimable(const Save_json& s);
bool claimed(const Save_json& s, bool paid, int level);

}  // namespace pass_rules
