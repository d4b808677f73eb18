/*
 * Brings a freshly read profile back to values the game can index with. The hero list is filtered
 * first and the single fields are checked afterwards, because the range of hero_active_n depends
 * on how many heroes are left. A value out of bounds is replaced in place and logged, so a profile
 * that needs no mending passes through without a log line.
 */
#include "core/profile_repair.h"

#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace {

void note(const std::string& text) {
    engine::log::warning("Profile: " + text);
}

// Valid values are 0 to count - 1: with a count of 17, 16 stays and 17 becomes the fallback.
void keep_in_range(std::int32_t& value, int count, int fallback, const char* key) {
    if (value >= 0 && value < count) return;
    note(std::string(key) + " " + std::to_string(value) + " is out of range; set to " +
         std::to_string(fallback));
    value = fallback;
}

// Amounts the player holds: below zero they are a damaged file, and no price may be met with them.
void keep_not_negative(std::int32_t& value, const char* key) {
    if (value >= 0) return;
    note(std::string(key) + " " + std::to_string(value) + " is negative; set to 0");
    value = 0;
}

}  // namespace

void repair_profile(Save_json& save, int hero_count) {
    // A count of zero or less gives an empty table, and each hero is then dropped by the range
    // test before seen is indexed.
    std::vector<bool> seen(static_cast<std::size_t>(hero_count > 0 ? hero_count : 0), false);
    std::vector<Hero> kept;
    kept.reserve(save.list_hero.size());
    for (Hero& hero : save.list_hero) {
        if (hero.id < 0 || hero.id >= hero_count) {
            note("hero id " + std::to_string(hero.id) + " is not in the hero table; dropped");
            continue;
        }
        if (seen[static_cast<std::size_t>(hero.id)]) {
            note("hero id " + std::to_string(hero.id) + " is listed twice; the later one dropped");
            continue;
        }
        seen[static_cast<std::size_t>(hero.id)] = true;
        // Level 0 becomes 1 and level 15 becomes 11; the hero itself is kept.
        if (hero.power_lv < 1 || hero.power_lv > profile_limits::power_lv_max) {
            const std::int32_t mended = hero.power_lv < 1 ? 1 : profile_limits::power_lv_max;
            note("hero " + std::to_string(hero.id) + " has level " + std::to_string(hero.power_lv) +
                 "; set to " + std::to_string(mended));
            hero.power_lv = mended;
        }
        kept.push_back(std::move(hero));
    }
    save.list_hero = std::move(kept);

    // An empty list counts as one slot, so index 0, the value of a fresh record, is not reported.
    const int hero_slots = save.list_hero.empty() ? 1 : static_cast<int>(save.list_hero.size());
    keep_in_range(save.hero_active_n, hero_slots, 0, "hero_active_n");
    keep_in_range(save.miniGame_n, profile_limits::mini_game_count, profile_limits::fallback_mini_game,
                  "miniGame_n");
    keep_in_range(save.background_n, profile_limits::background_count, profile_limits::fallback_background,
                  "background_n");
    keep_in_range(save.language_n, profile_limits::language_count, 0, "language_n");
    keep_in_range(save.icon_hero_n, profile_limits::badge_count, 0, "icon_hero_n");
    keep_not_negative(save.cristals_count, "cristals_count");
    keep_not_negative(save.coint_count, "coint_count");
    keep_not_negative(save.food_count, "food_count");
    keep_not_negative(save.token_x2_count, "token_x2_count");
    keep_not_negative(save.pass_count, "pass_count");
    keep_not_negative(save.lv_pass_count, "lv_pass_count");
}
