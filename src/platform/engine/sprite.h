#pragma once
// A picture loaded from the packaged resources: straight RGBA8 pixels, plus a slot where a renderer
// keeps its texture for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct sprite {
    std::string path;      // the file it was decoded from
    std::string resource;  // the resource path it was asked by ("UI/Panel"); what a tree dump shows
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Nine-slice borders in pixels (left, top, right, bottom); zero draws the picture stretched.
    int border[4] = {0, 0, 0, 0};
    mutable std::shared_ptr<void> texture;
};
using sprite_ref = std::shared_ptr<const sprite>;

// A sound clip: 16-bit PCM samples as the audio backend decoded them.
struct sound_clip {
    std::string path;      // the file it was decoded from
    std::string resource;  // the resource path it was asked by ("Music/Music_0")
    int sample_rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    mutable std::shared_ptr<void> chunk;
    double seconds() const {
        return sample_rate && channels ? static_cast<double>(samples.size()) / (sample_rate * channels) : 0.0;
    }
};
using clip_ref = std::shared_ptr<const sound_clip>;

}  // namespace engine
