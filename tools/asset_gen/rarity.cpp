#include "rarity.h"

#include <array>

namespace asset_gen {

namespace {

// Keep in step with assets/data/heroes.json: this list is the only place the pictures
// learn a hero's rarity, and the body colour of each portrait follows it.
// ids 0-11 common; 12-111 chest heroes, fewer of each rarer class (30, 24, 18, 13, 9, 6);
// 112-118 special.
constexpr std::array<int, hero_count> rarity_table = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                            // 0-11
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 12-37
    1, 1, 1, 1,                                                                    // 38-41
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,        // 42-65
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,                          // 66-83
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,                                         // 84-96
    5, 5, 5, 5, 5, 5, 5, 5, 5,                                                     // 97-105
    6, 6, 6, 6, 6, 6,                                                              // 106-111
    6, 6, 6, 6, 6, 6, 6,                                                           // 112-118
};

}  // namespace

int rarity_of(int hero_id) {
    if (hero_id < 0 || hero_id >= hero_count) {
        return 0;
    }
    return rarity_table[static_cast<std::size_t>(hero_id)];
}

bool is_special_hero(int hero_id) {
    return hero_id >= first_special_hero && hero_id < hero_count;
}

}  // namespace asset_gen
