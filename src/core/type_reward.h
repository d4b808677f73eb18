#pragma once
// The kind of a reward, and what the count that travels with it means.
#include <optional>
#include <string_view>

enum class Type_Reward {
    chest = 0,    // count: chest kind 0..4
    hero = 1,     // count: hero id
    cristal = 2,  // crystals
    power = 3,    // power points for a hero the player then chooses
    coins = 4,
    token = 5,       // double-token charges
    multiplier = 6,  // in hundredths: 200 is x2
    pass = 7,        // shown only
    bubbleGum = 8,
};

// The kind named by a trophy-road row, compared without regard to letter case.
std::optional<Type_Reward> type_reward_from_name(std::string_view name);
std::string_view type_reward_name(Type_Reward type);
