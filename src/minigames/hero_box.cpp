/*
 * Walks the hero by setting its horizontal speed at each physics step, and answers a released
 * touch with Jump. Jump puts a copy of the crate template where the hero stands and moves the hero
 * one unit up onto it. Handles to the crates gather in boxMass, which halt_for_death uses to
 * destroy them.
 */
#include "minigames/hero_box.h"

#include <algorithm>

#include "core/event_manager.h"
#include "minigames/box.h"
#include "minigames/click_game.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/world_transform.h"

void HeroBox::on_created() {
    Course_hero::on_created();
    listen_while_visible<&HeroBox::Jump>(Click_Game::up_click_event);
}

void HeroBox::fixed_update() {
    if (stop || finish) return;
    // The vertical speed is passed through unchanged, so falling goes on while the hero walks.
    if (auto* b = body()) b->set_velocity({speed, b->velocity().y});
}

bool HeroBox::blocked_above() const {
    engine::scene* s = object().owner();
    if (!s) return false;
    const engine::vec2 at = object().world_position();
    // The ray covers 0.45 to 0.51 units above the hero's centre; hits without the Platform tag do
    // not block.
    const auto hits =
        engine::physics::physics_world::of(*s).ray_cast_all({at.x, at.y + head}, {0, 1}, head_room);
    return std::any_of(hits.begin(), hits.end(), [](const engine::physics::ray_hit& h) {
        return h.object && h.object->tag == "Platform";
    });
}

void HeroBox::Jump() {
    const bool blocked = blocked_above();
    engine::game_object* parent = crates.get();
    if (!stop && !finish && !blocked && box && parent) {
        // Handles of crates that are gone or being destroyed are dropped first, so the list does
        // not grow with dead entries.
        std::erase_if(boxMass,
                      [](const engine::handle<Box>& b) { return !b.alive() || b->object().destroying(); });
        const engine::vec2 at = object().world_position();
        const float turn = object().world_rotation();
        // The copy is placed in its parent's frame before it joins the tree and its body the world.
        engine::affine2 into_parent;
        const engine::vec2 local =
            engine::world_transform(*parent).invert(into_parent) ? into_parent.apply(at) : at;
        const float parent_turn = engine::rotation_degrees(engine::world_transform(*parent));
        engine::game_object& crate = engine::instantiate(*box, *parent, [&](engine::game_object& o) {
            o.position = {local.x, local.y, 0};
            // Rotation is relative to the parent: a hero at 30 degrees under a parent at 10 gives
            // the crate 20, which shows as 30 in the world.
            o.rotation = turn - parent_turn;
            if (auto* b = o.get_component<Box>()) b->heroRgb = rgb;
        });
        if (auto* b = crate.get_component<Box>()) boxMass.emplace_back(b);
        if (auto* b = body())
            b->move_to({at.x, at.y + 1});
        else
            object().set_world_position({at.x, at.y + 1});
        juice.jumped();
    }
    // The sound is outside the condition, so a blocked or halted release is heard too.
    Event_manager::sound_event.raise(tap_sound);
}

// The body slides without friction: a halted climber is stopped where it stands.
void HeroBox::Stop() {
    Course_hero::Stop();
    if (auto* b = body()) b->set_velocity({0, b->velocity().y});
}

void HeroBox::halt_for_death() {
    if (auto* b = body()) b->set_velocity({0, b->velocity().y});
    for (auto& b : boxMass)
        if (Box* crate = b.get(); crate && !crate->object().destroying()) crate->object().destroy();
    boxMass.clear();
}
