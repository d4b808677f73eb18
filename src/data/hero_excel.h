#pragma once
// The hero table: one row per hero, row n with id n.
#include <cstdint>
#include <vector>

struct Hero_excel {
    std::int32_t id = 0;
    std::int32_t rarity = 0;   // 0..6
    std::int32_t class_n = 0;  // shown as "Hero.Class_" followed by the number
    std::int32_t statistics_1 = 0;
    std::int32_t statistics_2 = 0;
    std::int32_t statistics_3 = 0;
    std::int32_t statistics_4 = 0;
    std::int32_t chest = 0;  // the chest kind that can yield this hero, 0..4
    bool operator==(const Hero_excel&) const = default;
};

struct Hero_excel_list {
    std::vector<Hero_excel> Hero_list;  // in id order
};
