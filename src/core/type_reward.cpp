/*
 * Converts between reward kinds and their names through one table, ignoring letter case when a
 * name is looked up.
 */
#include "core/type_reward.h"

#include <array>
#include <cctype>

namespace {
// The position of a name is the value of its kind, so the order must follow Type_Reward.
constexpr std::array<std::string_view, 9> names = {"chest", "hero",       "cristal", "power",    "coins",
                                                   "token", "multiplier", "pass",    "bubbleGum"};

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for a negative char, hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::optional<Type_Reward> type_reward_from_name(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (same_ignoring_case(names[i], name)) return static_cast<Type_Reward>(i);
    return std::nullopt;
}

std::string_view type_reward_name(Type_Reward type) {
    return names[static_cast<std::size_t>(type)];
}
