#pragma once
// The hook through which a world object's collider takes the pointer. A component that is also a
// pointer_shape makes its object tappable in the world, with its own outline; without one, a world
// object with a pointer_target is touched on its sprite's rectangle.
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
