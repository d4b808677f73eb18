#include "core/new_game.h"

#include <algorithm>
#include <iterator>

#include "core/check_time.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "platform/engine/log.h"

namespace {

constexpr int new_game_background = 15;
constexpr int new_game_mini_game = 7;
constexpr int first_price_pass = 50;

void mark_owned(Save_json& s, int background) {
    if (background >= 0 && background < static_cast<int>(s.buyBackground.size()))
        s.buyBackground[static_cast<std::size_t>(background)] = true;
}

// The first hero, taken from the hero table. Without the table (a start stopped by a damaged
// table) there is nothing to take.
bool add_first_hero(Save_json& s) {
    if (Resources_load::list_hero.empty()) return false;
    s.list_hero.push_back(Resources_load::list_hero.front());
    return true;
}

}  // namespace

void New_Game::Init() {
    Save_json& s = Save::save;
    mark_owned(s, new_game_background);
    if (s.new_game) {
        New_Pass();
        // Every game logic that picks heroes assumes the starter is there; a finished profile
        // without any hero gets it back.
        if (s.list_hero.empty() && add_first_hero(s)) {
            s.hero_active_n = 0;
            engine::log::warning("Profile: a finished profile owned no hero; the first hero is added");
        }
        return;
    }

    s.background_n = new_game_background;
    s.price_pass = first_price_pass;
    s.music = true;
    s.sound = true;
    s.color_name = {1, 1, 1, 1};
    s.miniGame_n = new_game_mini_game;
    if (s.list_hero.empty()) add_first_hero(s);
    for (int background = 0; background < 4; ++background) mark_owned(s, background);
    s.hero_active_n = 0;
    s.multiplier = 0;
    s.chest_chance.assign(std::begin(base_chest_chance), std::end(base_chest_chance));
    s.dateTime_ads_reward = CheckTime::NewTimerDateTimeString(5, 0, 0);
    s.dateTime_shop_free = CheckTime::NewTimerDateTimeString(30, 0, 0);
    s.pass_5 = true;
}

void New_Game::New_Pass() {
    Save_json& s = Save::save;
    if (s.pass_5) return;
    s.buy_pass = false;
    s.price_pass = first_price_pass;
    s.pass_5 = true;
    s.pass_count = 0;
    s.lv_pass_count = 0;
    std::fill(s.pass_active_reward_add.begin(), s.pass_active_reward_add.end(), false);
    std::fill(s.pass_free_reward_add.begin(), s.pass_free_reward_add.end(), false);
}
