/*
 * Moves the hero by impulses and remembers the platforms it has caught, so that a death can send
 * it back. Jump clears isGround and starts two timers, one for the sideways push and one that
 * allows the next jump. The catch trigger snaps the hero to a platform and records it in save_pos;
 * solid contacts report progress, death or the finish. End_Game sets ended_, which turns later
 * jumps, triggers and contacts away.
 */
#include "minigames/jumper.h"

#include <algorithm>

#include "core/event_manager.h"
#include "minigames/active_hero.h"
#include "minigames/game_2.h"

void Jumper::on_created() {
    if (!rgb) rgb = object().get_component<engine::physics::rigid_body>();
    if (!hero)
        if (engine::game_object* first = object().child(0))
            hero = first->get_component<engine::sprite_renderer>();
    if (auto* h = hero.get()) h->picture = active_hero_picture();
    listen_while_visible<&Jumper::End_Game>(Event_manager::end_game_event);
    save_pos.reserve(256);
}

void Jumper::on_visible() {
    finish = false;
    save_pos.clear();
    new_pos = 0;
}

void Jumper::Jump(bool new_left) {
    if (!isGround || ended_) return;
    isGround = false;
    left = new_left;
    if (auto* body = rgb.get()) body->add_impulse({0, up_impulse});
    // The sideways push comes 0.1 s after the upward one; left cannot change in between, as Jump
    // refuses calls until isGround returns.
    invoke("End_jump", side_delay, [this] {
        if (auto* body = rgb.get()) body->add_impulse({left ? -side_impulse : side_impulse, 0});
    });
    // Time alone allows the next jump, 0.5 s after this one; no contact is needed.
    invoke("Ground", ground_delay, [this] {
        if (ended_) return;
        isGround = true;
        Event_manager::sound_event.raise(10);
    });
    Game_2::jump_event.raise();
    Event_manager::sound_event.raise(22);
}

void Jumper::on_trigger_enter(engine::game_object& other) {
    if (other.tag != "Platform" || ended_) return;
    if (auto* body = rgb.get()) {
        body->set_velocity(stop);
        body->move_to(other.world_position());
    }
    // A platform already in the list is not recorded again, so hopping on the spot does not add to
    // new_pos.
    for (const auto& h : save_pos)
        if (h.get() == &other) return;
    ++new_pos;
    save_pos.emplace_back(&other);
}

int Jumper::progress_at(float y) {
    // At y = 22 this is 100 - 25 * 2 = 50; heights of -3 and below give 0.
    const int p = static_cast<int>(100.0f - (finish_height - y) * 2.0f);
    return std::clamp(p, 0, 100);
}

void Jumper::on_contact_enter(engine::game_object& other) {
    if (ended_) return;
    if (other.tag == "Platform") {
        Event_manager::progress_event.raise(progress_at(object().world_position().y));
    } else if (other.tag == "Death") {
        Death();
    } else if (other.tag == "Finish" && !finish) {
        // The flag keeps repeated contacts with the finish from raising the win again.
        finish = true;
        Event_manager::progress_event.raise(100);
        Event_manager::win_event.raise();
    }
}

void Jumper::Death() {
    auto* body = rgb.get();
    if (body) body->set_velocity(stop);
    // Before any platform was recorded there is nowhere to go back to: the hero stays, stopped.
    if (save_pos.empty()) return;
    // With 15 platforms recorded, new_pos drops from 15 to 5 and the hero goes to save_pos[5];
    // with 4 recorded it drops to 0, the first platform.
    new_pos = std::max(0, new_pos - back_on_death);
    new_pos = std::min(new_pos, static_cast<int>(save_pos.size()) - 1);
    engine::game_object* back = save_pos[static_cast<std::size_t>(new_pos)].get();
    returned_to = back;
    if (back && body) body->move_to(back->world_position());
    // The first platform stays in the list, so a later death still has a place to return to.
    for (int i = 0; i < back_on_death && save_pos.size() > 1; ++i) save_pos.pop_back();
    Game_2::death_event.raise();
}

void Jumper::End_Game() {
    ended_ = true;
    isGround = false;
    if (auto* body = rgb.get()) {
        body->set_velocity({0, 0});
        // With gravity off as well, the stopped hero does not fall.
        body->set_gravity_scale(0);
    }
}
