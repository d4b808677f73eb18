/*
 * Launches the meteorite each time it is shown, hands an Arrow or Platform touch to Hit_check, and
 * returns it to the pool on Death without the break effects.
 */
#include "minigames/meteorite.h"

#include <cmath>

#include "core/event_manager.h"
#include "minigames/planet.h"

void Meteorite::on_created() {
    Pool_obj::on_created();
    if (!rgb) rgb = object().get_component<engine::physics::rigid_body>();
    if (!anima)
        if (engine::game_object* first = object().child(0)) anima = first->get_component<engine::animator>();
}

void Meteorite::on_visible() {
    // The heading comes from the object's world rotation, so it must be set before showing: 90
    // degrees gives an impulse of about (0, 5).
    const float turn = object().world_rotation() * 3.14159265f / 180.0f;
    if (auto* body = rgb.get()) {
        // Speed left from an earlier flight would add to the impulse, so it is cleared first.
        body->set_velocity({0, 0});
        body->add_impulse({launch_impulse * std::cos(turn), launch_impulse * std::sin(turn)});
    }
    if (auto* a = anima.get()) a->play("Idle");
    active = true;
}

void Meteorite::on_trigger_enter(engine::game_object& other) {
    if (other.tag == "Arrow" || other.tag == "Platform")
        Hit_check();
    else if (other.tag == "Death")
        Return_pool();
}

void Meteorite::Hit() {
    Pool_obj::Hit();
    if (auto* body = rgb.get()) body->set_velocity({0, 0});
    if (auto* a = anima.get()) a->play("Boom");
    if (gift) Planet::add_gift_event.raise();
    Event_manager::sound_event.raise(21);
}
