/*
 * Treats the shields as a stack: shield_count is both the number raised and the index of the next
 * free slot, so Add_Shield fills a slot before counting up and Block counts down before hiding
 * one.
 */
#include "minigames/planet.h"

#include "core/event_manager.h"

void Planet::on_created() {
    listen_while_visible<&Planet::Add_Shield>(add_gift_event);
    if (!anima) anima = object().get_component<engine::animator>();
}

void Planet::Add_Shield() {
    if (shield_count > 2) return;
    if (auto* s = shield[static_cast<std::size_t>(shield_count)].get()) s->set_active(true);
    ++shield_count;
    Event_manager::sound_event.raise(16);
}

void Planet::on_trigger_enter(engine::game_object& other) {
    if (other.tag != "Bomb") return;
    Event_manager::sound_event.raise(15);
    if (shield_count <= 0)
        Los();
    else
        Block();
}

void Planet::Block() {
    --shield_count;
    if (auto* s = shield[static_cast<std::size_t>(shield_count)].get()) s->set_active(false);
    if (auto* a = anima.get()) a->play("Hit");
}

void Planet::Los() {
    // Nothing here clears the flag, so a second bomb neither replays the animation nor raises
    // los_event again.
    if (los) return;
    los = true;
    if (auto* a = anima.get()) a->play("Boom");
    Event_manager::los_event.raise();
}
