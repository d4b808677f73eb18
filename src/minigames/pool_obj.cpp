#include "minigames/pool_obj.h"

#include "platform/engine/game_object.h"

void Pool_obj::on_created() {
    for (engine::game_object* p = object().parent(); p && !pool; p = p->parent()) {
        pool = p->get_component<Pool>();
        if (p != object().parent()) break;  // the parent, or its parent: no further
    }
    coll = object().get_component<engine::physics::collider>();
}

void Pool_obj::Hit_check() {
    if (!active) return;
    if (auto* c = coll.get()) c->set_enabled(false);
    active = false;
    Hit();
}

void Pool_obj::Hit() {
    invoke("Return_pool", break_seconds, [this] { Return_pool(); });
}

void Pool_obj::Return_pool() {
    // A return that comes early (the item left the field) must not leave the break's return pending:
    // it would take the item back in the middle of its next launch.
    cancel_invoke("Return_pool");
    active = false;
    if (auto* c = coll.get()) c->set_enabled(true);
    if (Pool* p = pool.get()) p->Add(object());
}
