/*
 * Defines the named animation states and plays them when a hero jumps, lands, dies or reaches a
 * save point. The names set here must match those passed to play. Each effect checks its own
 * handle, so a missing one does not hold back the others.
 */
#include "minigames/hero_juice.h"

#include "minigames/screen_shake.h"
#include "platform/engine/sprite_renderer.h"

void add_squash_states(engine::animator& a) {
    engine::animation_state jump;
    jump.duration = 0.25f;
    // The picture starts narrow and tall, then returns to its natural size; landing does the
    // reverse, starting wide and flat.
    jump.scale = {{0.8f, 1.25f}, {1, 1}};
    a.states["Jump"] = jump;
    engine::animation_state land;
    land.duration = 0.2f;
    land.scale = {{1.3f, 0.75f}, {1, 1}};
    a.states["Land"] = land;
    engine::animation_state death;
    death.duration = 0.6f;
    death.curve = engine::easing::linear;
    death.opacity = {{0.2f, 1}};
    death.scale = {{1.4f, 0.5f}, {1, 1}};
    a.states["Death"] = death;
}

void add_puff_state(engine::animator& a) {
    engine::animation_state puff;
    puff.duration = 0.35f;
    puff.scale = {{0.3f, 0.3f}, {1.2f, 1.0f}};
    puff.opacity = {{0.9f, 0}};
    // The dust object hides itself at the end, which is why puff must activate it again before
    // playing the state.
    puff.hide_when_done = true;
    a.states["Puff"] = puff;
}

void Hero_juice::jumped() const {
    if (auto* a = squash.get()) a->play("Jump");
}

void Hero_juice::puff(engine::vec2 at) const {
    engine::game_object* d = dust.get();
    if (!d) return;
    d->set_world_position(at);
    d->set_active(true);
    if (auto* a = d->get_component<engine::animator>()) a->play("Puff");
}

void Hero_juice::landed(engine::vec2 feet) const {
    if (auto* a = squash.get()) a->play("Land");
    puff(feet);
}

void Hero_juice::died(engine::vec2 at) const {
    if (auto* a = squash.get()) a->play("Death");
    if (auto* s = shake.get()) s->shake(0.35f, 0.4f);
    puff(at);
}

void Hero_juice::saved(engine::game_object& area) const {
    // Without a reached picture the flag keeps the one it has.
    if (!reached_flag) return;
    if (engine::game_object* flag = area.child(0))
        if (auto* sprite = flag->get_component<engine::sprite_renderer>()) sprite->picture = reached_flag;
}
