/*
 * Runs one pooled item from its appearance to its end: once 0.2 s have passed, another Bomb or
 * Gift touching it sends it back to the pool, while an arrow is passed to Hit_check at once.
 */
#include "minigames/gift_bomb_obj.h"

#include "core/event_manager.h"

void Gift_Bomb_obj::on_created() {
    Pool_obj::on_created();
    if (!anima) anima = object().get_component<engine::animator>();
}

void Gift_Bomb_obj::on_visible() {
    if (auto* a = anima.get()) a->play("Add");
    // Until the delay ends a newcomer ignores the items it lands on, so the one already armed
    // gives way.
    active = false;
    invoke("Active", arm_delay, [this] { active = true; });
}

void Gift_Bomb_obj::on_trigger_enter(engine::game_object& other) {
    if (other.tag == "Arrow") {
        Hit_check();
    } else if ((other.tag == "Bomb" || other.tag == "Gift") && active) {
        cancel_invoke("Active");
        Return_pool();
    }
}

void Gift_Bomb_obj::Hit() {
    Pool_obj::Hit();
    if (auto* a = anima.get()) a->play("Boom");
    Event_manager::add_score_event.raise(score);
    Event_manager::move_add_score_event.raise(
        {object().world_position().x, object().world_position().y, object().position.z});
    Event_manager::sound_event.raise(score < 0 ? 11 : 12);
}
