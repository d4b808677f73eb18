#pragma once
// What the game loop needs from a backend: the passing of time, the player's input, the drawn frame.
#include <string>

namespace engine {
class runtime;
}

namespace platform {

class backend {
  public:
    virtual ~backend() = default;
    virtual const char* name() const = 0;
    // Length of the next frame in seconds (fixed for a stepped clock, measured for a window).
    virtual float next_frame_seconds() = 0;
    // Reads the device's input into the runtime; answers false when the player closed the game.
    virtual bool pump_events(engine::runtime& rt) = 0;
    // Draws the open scenes and shows the frame.
    virtual void present(engine::runtime& rt) = 0;
    // Draws the current frame into a PNG file; false when this backend cannot.
    virtual bool screenshot(engine::runtime& rt, const std::string& file) = 0;
};

}  // namespace platform
