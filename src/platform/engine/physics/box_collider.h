#pragma once
// A rectangle `size` wide and high, turned by `angle` degrees about its centre.
#include "platform/engine/physics/collider.h"

namespace engine::physics {

class box_collider : public collider {
  public:
    vec2 size{1, 1};
    float angle = 0;

    collider_shape shape() const override {
        collider_shape s;
        s.type = collider_shape::kind::box;
        s.size = size;
        s.angle = angle;
        return s;
    }
};

}  // namespace engine::physics
