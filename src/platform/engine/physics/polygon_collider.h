#pragma once
// A convex polygon of 3 to 8 points around the object's origin (plus offset). Box2D takes the convex
// hull of the points; a degenerate polygon gives a warning and no shape.
#include <vector>

#include "platform/engine/physics/collider.h"

namespace engine::physics {

class polygon_collider : public collider {
  public:
    std::vector<vec2> points;

    collider_shape shape() const override {
        collider_shape s;
        s.type = collider_shape::kind::polygon;
        s.points = points;
        return s;
    }
};

}  // namespace engine::physics
