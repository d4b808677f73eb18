#pragma once
// A platform that comes and goes: while shown it toggles every 1, 2 or 3 seconds (drawn each time it is
// shown), its collider and picture together.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/sprite_renderer.h"

class Disappearing_platform : public engine::component {
  public:
    engine::handle<engine::physics::collider> box;
    engine::handle<engine::sprite_renderer> sprite;
    float rand = 0;  // the blink interval, seconds

    void on_visible() override;
    void on_hidden() override;
    void Toggle();
};
