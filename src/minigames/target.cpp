/*
 * Turns its object at a fixed rate and answers an arrow entering its trigger with a sound and an
 * animation. The hero's picture is set once, on creation.
 */
#include "minigames/target.h"

#include "core/event_manager.h"
#include "minigames/active_hero.h"
#include "platform/engine/game_object.h"
#include "platform/engine/game_time.h"

void Target::on_created() {
    if (!anima) anima = object().get_component<engine::animator>();
    if (!hero)
        if (engine::game_object* first = object().child(0))
            hero = first->get_component<engine::sprite_renderer>();
    if (auto* h = hero.get()) h->picture = active_hero_picture();
}

void Target::fixed_update() {
    // At the defaults a second adds 90 * 1.2 = 108 degrees; the wraps below keep the angle from
    // growing without end.
    object().rotation += engine::game_time::fixed_step * static_cast<float>(rot) * speed;
    if (object().rotation > 360) object().rotation -= 360;
    if (object().rotation < -360) object().rotation += 360;
}

void Target::on_trigger_enter(engine::game_object& other) {
    if (other.tag != "Arrow") return;
    Event_manager::sound_event.raise(14);
    if (auto* a = anima.get()) a->play("Hit");
}
