/*
 * Copies the hero's horizontal speed on each fixed step while leaving the box's own vertical speed
 * alone, and destroys the box on a "Death" or "Platform" trigger.
 */
#include "minigames/box.h"

#include "core/event_manager.h"
#include "platform/engine/game_object.h"

void Box::on_created() {
    rgb = object().get_component<engine::physics::rigid_body>();
}

void Box::fixed_update() {
    auto* own = rgb.get();
    auto* hero = heroRgb.get();
    if (own && hero) own->set_velocity({hero->velocity().x, own->velocity().y});
}

void Box::on_trigger_enter(engine::game_object& other) {
    // A second trigger during destruction must not repeat the sound.
    if (object().destroying()) return;
    if (other.tag != "Death" && other.tag != "Platform") return;
    Event_manager::sound_event.raise(break_sound);
    object().destroy();
}
