#pragma once
// An outline of its own for a world object. A component that is also a pointer_shape makes its object
// tappable in the world on that outline; without one, a world object with a pointer_target is touched
// on its physics colliders, or else on its sprite's rectangle.
#include "platform/engine/math.h"

namespace engine::input {

class pointer_shape {
  public:
    virtual ~pointer_shape() = default;
    // World coordinates, y up.
    virtual bool contains_world_point(vec2 world_point) const = 0;
    // An upright box around the shape, so a script can find a point of it to touch.
    virtual rect world_bounds() const = 0;
};

}  // namespace engine::input
