#pragma once

#include <vector>

namespace asset_gen {

// A mono sound as floating-point samples, nominally within -1..1.
struct Sound {
    int sample_rate = 44100;
    std::vector<float> samples;

    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sample_rate); }
};

}  // namespace asset_gen
