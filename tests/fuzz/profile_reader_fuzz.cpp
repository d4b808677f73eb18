// libFuzzer target: the profile reader must take any bytes without a crash or undefined behaviour,
// and whatever it accepts must be sound and survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/profile_document.h"
#include "core/profile_repair.h"
#include "platform/engine/log.h"

namespace {

// Tells whether an accepted profile can be indexed without further checks: its lists are long
// enough, its heroes are valid and distinct, and its chosen numbers lie within their ranges. The
// target below traps when it returns false.
bool sound(const Save_json& s) {
    // A default profile supplies the least length of each list; longer lists pass.
    const Save_json full;
    if (s.statistics.size() < full.statistics.size() || s.open_chest.size() < full.open_chest.size() ||
        s.chest_chance.size() < full.chest_chance.size() || s.reward_add.size() < full.reward_add.size() ||
        s.pass_free_reward_add.size() < full.pass_free_reward_add.size() ||
        s.pass_active_reward_add.size() < full.pass_active_reward_add.size() ||
        s.ads_reward_show.size() < full.ads_reward_show.size() ||
        s.buyBackground.size() < full.buyBackground.size())
        return false;
    bool seen[profile_limits::hero_count] = {};
    for (const Hero& h : s.list_hero) {
        // The range tests have to come before seen[h.id], which would otherwise be read out of
        // bounds. A repeated id is refused as well.
        if (h.id < 0 || h.id >= profile_limits::hero_count || seen[h.id]) return false;
        seen[h.id] = true;
        if (h.power_lv < 1 || h.power_lv > profile_limits::power_lv_max || h.statistics.size() < 4)
            return false;
    }
    // An empty hero list counts as one, so hero_active_n may still be 0; with three heroes it may
    // be 0 to 2.
    const int heroes = s.list_hero.empty() ? 1 : static_cast<int>(s.list_hero.size());
    return s.hero_active_n >= 0 && s.hero_active_n < heroes && s.miniGame_n >= 0 &&
           s.miniGame_n < profile_limits::mini_game_count && s.background_n >= 0 &&
           s.background_n < profile_limits::background_count && s.language_n >= 0 &&
           s.language_n < profile_limits::language_count && s.icon_hero_n >= 0 &&
           s.icon_hero_n < profile_limits::badge_count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initializer runs once per process, so the log is muted at the first input only.
    static const bool muted = (engine::log::set_muted(true), true);
    (void)muted;
    Save_json read;
    if (!read_profile_document(std::string_view(reinterpret_cast<const char*>(data), size), read)) return 0;
    if (!sound(read)) __builtin_trap();
    Save_json again;
    // Compares the values read, not the text, so the written form may differ from the input bytes.
    if (!read_profile_document(profile_document_text(read), again) || !(again == read)) __builtin_trap();
    return 0;
}
