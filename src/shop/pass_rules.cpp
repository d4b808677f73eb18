#include "shop/pass_rules.h"

#include <algorithm>
#include <cstddef>

#include "core/saturating.h"

namespace pass_rules {

int price_step(int reached) {
    if (reached >= 1 && reached <= 9) return 25;
    if (reached >= 10 && reached <= 28) return 70;
    if (reached >= 30 && reached <= levels) return 25;
    return 0;  // 29, and past the track: the price stays
}

int price_at(int reached) {
    int price = first_price;
    for (int level = 1; level <= std::min(reached, levels); ++level) price += price_step(level);
    return price;
}

level_ups spend_tokens(Save_json& s) {
    level_ups done;
    if (s.lv_pass_count < 0) {
        s.lv_pass_count = 0;  // no level lies below the start of the track
        done.price_repaired = true;
        if (s.price_pass > first_price) s.price_pass = first_price;
    }
    if (s.price_pass <= 0) {
        // A price of nothing would level forever; the level reached says what it should be.
        s.price_pass = price_at(std::max(0, s.lv_pass_count));
        done.price_repaired = true;
    }
    while (s.pass_count >= s.price_pass) {
        if (done.levels == max_level_ups) {
            done.bounded = true;
            break;
        }
        s.pass_count -= s.price_pass;
        saturating_add(s.lv_pass_count, 1);
        ++done.levels;
        const int reached = s.lv_pass_count;
        if (reached > levels) {
            saturating_add(s.chest_2_count, 1);
            ++done.beyond_track;
        } else {
            s.price_pass += price_step(reached);
        }
    }
    return done;
}

bool claimed(const Save_json& s, bool paid, int level) {
    const auto& flags = paid ? s.pass_active_reward_add : s.pass_free_reward_add;
    // A flag the profile does not have counts as claimed: nothing past the stored track is paid.
    return level < 0 || static_cast<std::size_t>(level) >= flags.size() ||
           flags[static_cast<std::size_t>(level)];
}

int claimable(const Save_json& s) {
    int count = 0;
    for (int i = 0; i <= levels && i <= s.lv_pass_count; ++i) {
        if (!claimed(s, false, i)) ++count;
        if (!claimed(s, true, i)) ++count;
    }
    return count;
}

}  // namespace pass_rules
