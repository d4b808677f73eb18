#pragma once
// One seedable generator for the whole game. Both ends of every range can be drawn.
#include <cstdint>
#include <random>

namespace engine {

class random_source {
  public:
    explicit random_source(std::uint64_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform integer in [min, max], both included; a reversed range is swapped.
    int range(int min, int max);
    // Uniform float in [min, max], both included.
    float range(float min, float max);

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
