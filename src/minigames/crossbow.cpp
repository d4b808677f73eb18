/*
 * A press starts a routine that counts power up, and the release reads that count to choose
 * between shooting and letting down.
 */
#include "minigames/crossbow.h"

#include "core/event_manager.h"
#include "minigames/click_game.h"

void Crossbow::on_created() {
    listen_while_visible<&Crossbow::Down_click>(Click_Game::down_click_event);
    listen_while_visible<&Crossbow::Up_click>(Click_Game::up_click_event);
    if (!anima) anima = object().get_component<engine::animator>();
}

void Crossbow::Down_click() {
    if (auto* a = anima.get()) a->play("Prep");
    power = 0;
    stop_routine("Power");
    start_routine("Power", power_step, [this]() -> std::optional<float> {
        ++power;
        // Steps at 0.1, 0.2 and 0.3 s take power to 3, where nullopt ends the routine; a longer
        // hold stays at exactly 3, as the == in Up_click needs.
        if (power >= full_power) return std::nullopt;
        return power_step;
    });
    Event_manager::sound_event.raise(18);
}

void Crossbow::Up_click() {
    if (power == full_power) {
        if (auto* a = anima.get()) a->play("Shot");
        if (Pool* p = arrows_pool.get()) p->Spawn();
        Event_manager::sound_event.raise(17);
    } else if (auto* a = anima.get()) {
        a->play("Idle");
    }
    stop_routine("Power");
}
