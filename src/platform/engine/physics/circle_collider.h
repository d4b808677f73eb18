#pragma once
// A disc of `radius`; under a non-uniform scale the larger axis wins.
#include "platform/engine/physics/collider.h"

namespace engine::physics {

class circle_collider : public collider {
  public:
    float radius = 0.5f;

    collider_shape shape() const override {
        collider_shape s;
        s.type = collider_shape::kind::circle;
        s.radius = radius;
        return s;
    }
};

}  // namespace engine::physics
