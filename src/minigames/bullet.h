#pragma once
// A bullet (pooled): fired along the gun's barrel; it goes back on hitting a meteorite or leaving
// the field.
#include "minigames/pool_obj.h"
#include "platform/engine/physics/rigid_body.h"

class Bullet : public Pool_obj {
  public:
    static constexpr float shot_impulse = 30;

    engine::handle<engine::physics::rigid_body> rgb;

    void on_created() override;
    void on_visible() override;
    void on_trigger_enter(engine::game_object& other) override;
};
