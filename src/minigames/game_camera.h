#pragma once
// The mini-game camera that follows the hero: every physics step it moves a share of the way to its
// goal (the hero, a unit above it; or only sideways, with a lead ahead of the hero).
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

class Game_camera : public engine::component {
  public:
    static constexpr float lead = 2.2f;

    float speed = 2;
    bool no_y = false;
    engine::handle<engine::game_object> target;

    void fixed_update() override;
};
