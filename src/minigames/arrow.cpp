/*
 * Runs an arrow from shot to end: becoming visible resets its state and fires it, and the tag of
 * whatever it touches then decides whether it breaks, sticks or returns to the pool.
 */
#include "minigames/arrow.h"

#include "core/event_manager.h"

void Arrow::on_created() {
    Pool_obj::on_created();
    if (!rgb) rgb = object().get_component<engine::physics::rigid_body>();
    if (!anima) anima = object().get_component<engine::animator>();
}

void Arrow::on_visible() {
    active = true;
    stuck_ = false;
    if (auto* a = anima.get()) a->play("Idle");
    if (auto* body = rgb.get()) {
        // An arrow is reused, so speed left from its last flight must go before the impulse is
        // added.
        body->set_velocity({0, 0});
        body->add_impulse({0, shot_impulse});
    }
}

void Arrow::on_trigger_enter(engine::game_object& other) {
    if (other.tag == "Gift" || other.tag == "Bomb" || other.tag == "Arrow") {
        // The stuck_ test lets the arrow attach to a target only once per shot.
        Hit_check();
    } else if (other.tag == "Target" && active && !stuck_) {
        stuck_ = true;
        if (auto* body = rgb.get()) body->set_velocity({0, 0});
        object().set_parent(&other, true);  // turns with the target from now on
    } else if (other.tag == "Death") {
        Return_pool();
    }
}

void Arrow::Hit() {
    Pool_obj::Hit();
    if (auto* body = rgb.get()) body->set_velocity({0, 0});
    Event_manager::sound_event.raise(19);
    if (auto* a = anima.get()) a->play("Hit");
}
