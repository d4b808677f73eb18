#pragma once
// A line through `points`, one two-sided segment between each pair, closed back to the first point when
// `loop` is set. Edges have no area: they suit ground and walls, on static or kinematic bodies.
#include <vector>

#include "platform/engine/physics/collider.h"

namespace engine::physics {

class edge_collider : public collider {
  public:
    std::vector<vec2> points;
    bool loop = false;

    collider_shape shape() const override {
        collider_shape s;
        s.type = collider_shape::kind::edges;
        s.points = points;
        s.loop = loop;
        return s;
    }
};

}  // namespace engine::physics
