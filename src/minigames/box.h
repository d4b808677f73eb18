#pragma once
// A crate of the climbing game: it keeps pace with the hero, so the stack moves under it, and breaks on
// anything deadly or on a wall.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/physics/rigid_body.h"

class Box : public engine::component {
  public:
    static constexpr int break_sound = 10;

    engine::handle<engine::physics::rigid_body> rgb;
    engine::handle<engine::physics::rigid_body> heroRgb;

    void on_created() override;
    void fixed_update() override;
    void on_trigger_enter(engine::game_object& other) override;
};
