#pragma once
// An arrow (pooled): shot straight up from the crossbow; it breaks on a gift, a bomb or another
// arrow, sticks in the target and turns with it, and goes back when it leaves the field.
#include "minigames/pool_obj.h"
#include "platform/engine/animation.h"
#include "platform/engine/physics/rigid_body.h"

class Arrow : public Pool_obj {
  public:
    static constexpr float shot_impulse = 20;

    engine::handle<engine::physics::rigid_body> rgb;
    engine::handle<engine::animator> anima;  // "Idle", "Hit"

    void on_created() override;
    void on_visible() override;
    void on_trigger_enter(engine::game_object& other) override;
    void Hit() override;
    bool stuck() const { return stuck_; }

  private:
    bool stuck_ = false;
};
