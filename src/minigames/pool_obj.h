#pragma once
// The base of a pooled item (arrow, bullet, gift or bomb, meteorite): hit at most once per launch,
// then back in its pool after its break animation, or at once when it leaves the field.
#include "minigames/pool.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/physics/collider.h"

class Pool_obj : public engine::component {
  public:
    static constexpr float break_seconds = 0.4f;

    bool active = false;  // may be hit
    engine::handle<Pool> pool;
    engine::handle<engine::physics::collider> coll;

    // Finds the pool on the parent (or the parent's parent, where the container is a child of the
    // pool's object) and the item's collider. Derived items run this first.
    void on_created() override;
    void Hit_check();
    virtual void Hit();
    void Return_pool();
};
