#pragma once
// A two-point line (the crossbow's aim, a rope), in the units of its object.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::ui {

class line : public component {
  public:
    vec3 from{};
    vec3 to{};
    float width = 8;
    color tint{1, 1, 1, 1};
};

}  // namespace engine::ui
