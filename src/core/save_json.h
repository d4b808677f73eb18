#pragma once
// The player's profile: everything the player owns and has chosen, in declaration order (which is
// also the key order of the stored document).
#include <cstdint>
#include <string>
#include <vector>

#include "core/hero.h"

struct Name_color {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Name_color&) const = default;
};

struct Save_json {
    bool new_game = false;       // the first-run setup is done
    bool shop_free_add = false;  // the current free shop offer has been taken
    bool buy_pass = false;       // the season pass (paid track) is bought
    bool music = false;
    bool sound = false;
    bool start_ads_timer = false;  // the ad offers' waiting time runs
    bool rate = false;             // the review prompt was accepted
    bool pass_5 = false;           // the pass progress belongs to the current season
    std::int32_t icon_hero_n = 0;  // the player's badge
    std::int32_t miniGame_n = 0;   // the selected mini-game
    std::int32_t hero_n = 0;       // kept for the document; unused
    std::int32_t cristals_count = 0;
    std::int32_t coint_count = 0;
    std::int32_t booty_count = 0;    // the trophy total
    std::int32_t pass_count = 0;     // tokens towards the next pass level
    std::int32_t lv_pass_count = 0;  // pass level reached (may pass 70)
    std::int32_t hero_active_n = 0;  // position in list_hero of the hero played with
    std::int32_t token_x2_count = 0;
    std::int32_t shop_free = 0;  // kind of the free offer: 0 coins, else crystals
    std::int32_t shop_free_count = 0;
    std::int32_t language_n = 0;
    std::int32_t price_pass = 0;  // tokens needed for the next pass level
    std::int32_t check_rate = 0;
    std::int32_t chest_1_count = 0;  // kept for the document; unused
    std::int32_t chest_2_count = 0;  // pass levels gained beyond 70
    std::int32_t background_n = 0;
    std::int32_t food_count = 0;  // bubble gum
    std::int32_t chestGame = 0;   // chests waiting in the chest mini-game
    float multiplier = 0;         // bonus factor on mini-game payouts; 0 is none
    std::string name_hero;
    std::string dateTime_shop_free;
    std::string dateTime_ads_reward;
    std::vector<std::int32_t> statistics = std::vector<std::int32_t>(5, 0);
    std::vector<std::int32_t> open_chest = std::vector<std::int32_t>(3, 0);
    std::vector<std::int32_t> chest_chance = std::vector<std::int32_t>(10, 0);  // stored as "chest_chanсe"
    std::vector<bool> reward_add = std::vector<bool>(128, false);
    std::vector<bool> pass_free_reward_add = std::vector<bool>(71, false);
    std::vector<bool> pass_active_reward_add = std::vector<bool>(71, false);
    std::vector<bool> ads_reward_show = std::vector<bool>(3, false);
    std::vector<bool> buyBackground = std::vector<bool>(17, false);
    std::vector<Hero> list_hero;
    Name_color color_name;

    bool operator==(const Save_json&) const = default;
};
