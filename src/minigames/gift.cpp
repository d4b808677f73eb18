/*
 * Each showing re-arms the pickup and brings its mesh back; the Player's first touch sets add,
 * which turns later touches away, and then raises the time, score and sound events.
 */
#include "minigames/gift.h"

#include "core/event_manager.h"
#include "platform/engine/game_object.h"

void Gift::on_visible() {
    add = false;
    if (engine::game_object* m = mesh.get()) m->set_active(true);
}

void Gift::on_trigger_enter(engine::game_object& other) {
    if (other.tag != "Player" || add) return;
    add = true;
    if (engine::game_object* m = mesh.get()) m->set_active(false);
    Event_manager::add_time_event.raise(seconds);
    const engine::vec2 at = object().world_position();
    Event_manager::move_add_score_event.raise({at.x, at.y, object().position.z});
    Event_manager::sound_event.raise(pick_sound);
}
