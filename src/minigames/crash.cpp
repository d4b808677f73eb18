/*
 * A touch by the object tagged "Player" starts two named timers, whose callbacks switch animation
 * and collider together.
 */
#include "minigames/crash.h"

#include "platform/engine/game_object.h"

void Crash::on_contact_enter(engine::game_object& other) {
    if (other.tag != "Player") return;
    invoke("Crash_platform", crash_after, [this] { Crash_platform(); });
    invoke("Normal", whole_after, [this] { Normal(); });
}

void Crash::Crash_platform() {
    if (auto* a = anima.get()) a->play("Crash");
    // Checked apart from the animator, so a platform without one still drops the hero.
    if (auto* c = box.get()) c->set_enabled(false);
}

void Crash::Normal() {
    if (auto* a = anima.get()) a->play("Idle");
    if (auto* c = box.get()) c->set_enabled(true);
}
