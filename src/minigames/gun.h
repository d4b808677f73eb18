#pragma once
// The gun of planet defence: a touch turns it toward the finger and fires a bullet, at most one
// every 0.2 s.
#include "minigames/pool.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

class Gun : public engine::component {
  public:
    static constexpr float reload_seconds = 0.2f;

    engine::handle<engine::game_object> gun;  // turns to aim; the bullets' pool turns with it
    engine::handle<Pool> bull_pool;
    engine::handle<engine::camera> cam;
    bool reload = false;

    void on_created() override;
    void Shot();
    void Reload() { reload = false; }
    // The aim, degrees counter-clockwise, from the gun's point to the touch, both on the screen
    // (canvas units, y down).
    static float aim_degrees(engine::vec2 gun_on_screen, engine::vec2 touch);
};
