#include "platform/engine/random.h"

#include <utility>

namespace engine {

int random_source::range(int min, int max) {
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(engine_);
}

float random_source::range(float min, float max) {
    if (min > max) std::swap(min, max);
    // 24 random bits over a closed grid, so that exactly max is reachable.
    constexpr std::uint64_t steps = (1u << 24);
    const std::uint64_t k = std::uniform_int_distribution<std::uint64_t>(0, steps)(engine_);
    return min + (max - min) * static_cast<float>(static_cast<double>(k) / static_cast<double>(steps));
}

}  // namespace engine
