#pragma once
// A meteorite (pooled): launched along its launcher's direction at the planet; a bullet or the
// planet breaks it, a gift meteorite broken gives the planet a shield.
#include "minigames/pool_obj.h"
#include "platform/engine/animation.h"
#include "platform/engine/physics/rigid_body.h"

class Meteorite : public Pool_obj {
  public:
    static constexpr float launch_impulse = 5;

    engine::handle<engine::animator> anima;  // "Idle", "Boom", on its first child
    engine::handle<engine::physics::rigid_body> rgb;
    bool gift = false;  // scene value

    void on_created() override;
    void on_visible() override;
    void on_trigger_enter(engine::game_object& other) override;
    void Hit() override;
};
