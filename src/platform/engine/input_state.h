#pragma once
// What the player did this frame, as the backend or the script runner reports it.
#include "platform/engine/math.h"

namespace engine {

struct input_state {
    bool back_pressed = false;  // the device's back key went down this frame
    vec2 pointer{};             // last pointer position, canvas units
    bool pointer_held = false;
    float horizontal_axis = 0;  // -1..1, keyboard arrows on desktop

    void end_frame() { back_pressed = false; }
};

}  // namespace engine
