#pragma once
// Adding to a stored amount (currency, power, booty) holds at the int32 limits instead of wrapping:
// a huge stored value plus a reward must never turn negative.
#include <algorithm>
#include <cstdint>

inline void saturating_add(std::int32_t& value, long long amount) {
    const long long sum = static_cast<long long>(value) + amount;
    value = static_cast<std::int32_t>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}
