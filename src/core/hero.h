#pragma once
// One owned hero's progress inside the profile; the hero table's templates have the same form.
#include <cstdint>
#include <vector>

struct Hero {
    std::int32_t id = 0;
    std::int32_t booty = 0;
    std::int32_t power_lv = 1;
    std::int32_t power = 0;
    std::int32_t rarity = 0;
    std::int32_t class_n = 0;
    std::int32_t chest_n = 0;
    std::vector<std::int32_t> statistics = std::vector<std::int32_t>(4, 0);

    bool operator==(const Hero&) const = default;
};
