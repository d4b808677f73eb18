#pragma once
// The pictures a scene opened in the background shows, decoded before it is switched to. The wait
// lasts a counted number of frames, so a scripted run switches on the same frame on every machine:
// the workers take the pictures from the front of the list while the main thread decodes its share
// from the back, a further 1/frames of the pixels each frame, and the last frame decodes (or waits
// for) whatever is left.
#include <cstddef>
#include <vector>

#include "platform/engine/sprite.h"

namespace engine {

class resources;

class picture_wait {
  public:
    // Queues the pictures for the workers at once.
    picture_wait(std::vector<sprite_ref> pictures, std::size_t frames, const resources& decoder);
    // One frame's share; true on the last frame, when every picture is decoded.
    bool step();

  private:
    std::vector<sprite_ref> pictures_;
    std::size_t frames_;
    std::size_t steps_ = 0;
    double total_pixels_ = 0;
};

}  // namespace engine
