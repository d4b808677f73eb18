#pragma once
// The orthographic camera of a scene with a world (the mini-games): it looks at `position`, shows
// 2 * half_height world units from the bottom of the canvas to its top (the width follows the
// canvas), and clears to its background colour before the world's sprites are drawn. World y grows
// upwards.
#include "platform/engine/affine2.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/world_transform.h"

namespace engine {

class camera : public component {
  public:
    vec2 position{0, 0};
    float half_height = 5;
    color background{0, 0, 0, 1};

    // World units to canvas units (1080 x 1920, y down).
    affine2 world_to_canvas() const;
    vec2 canvas_to_world(vec2 canvas_point) const;
};

}  // namespace engine
