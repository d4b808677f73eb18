#pragma once
// A platform that breaks under the hero: half a second after a touch it crumbles (its collider off),
// a second after the touch it is whole again. Every touch schedules both anew.
#include "platform/engine/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/physics/collider.h"

class Crash : public engine::component {
  public:
    static constexpr float crash_after = 0.5f;
    static constexpr float whole_after = 1.0f;

    engine::handle<engine::animator> anima;  // states "Idle" and "Crash"
    engine::handle<engine::physics::collider> box;

    void on_contact_enter(engine::game_object& other) override;
    void Crash_platform();
    void Normal();
};
