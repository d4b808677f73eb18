#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace asset_gen {

// SplitMix64: tiny, fast and fully specified, so every machine draws the same numbers from a seed.
class Prng {
  public:
    explicit Prng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1): 24 bits, exactly representable as float.
    float unit() { return static_cast<float>(next() >> 40) * (1.f / 16777216.f); }
    float uniform(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // Uniform integer, both ends included.
    int range(int lo, int hi) {
        const auto span = static_cast<std::uint64_t>(hi - lo + 1);
        return lo + static_cast<int>(next() % span);
    }
    bool chance(float p) { return unit() < p; }

    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(range(0, static_cast<int>(items.size()) - 1))];
    }

  private:
    std::uint64_t state_;
};

}  // namespace asset_gen
