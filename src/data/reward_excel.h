#pragma once
// The trophy-road table: one row per reward of the road, row i with id i.
#include <cstdint>
#include <string>
#include <vector>

struct Reward_Excel {
    std::int32_t id = 0;                // index into the profile's reward_add; below 128
    std::int32_t reward_count = 0;      // chest kind for a chest, hero id for a hero, else the amount
    std::int32_t booty_count = 0;       // the booty total at which the reward becomes available
    std::int32_t booty_count_prev = 0;  // the previous row's threshold (0 for the first)
    std::string reward_type;            // a Type_Reward name, compared without regard to case
    std::string reward_name;            // not used at run time
    bool operator==(const Reward_Excel&) const = default;
};

struct Reward_Excel_List {
    std::vector<Reward_Excel> reward_list;
};
