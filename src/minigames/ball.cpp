/*
 * Runs one balloon through launch, rise and pop. Becoming visible calls StartBall, which puts it
 * back at its start and shows what it carries; fixed_update then lifts it until a touch or the
 * "Death" line ends the flight. The stop flag links these steps: it halts the movement and blocks
 * further touches until the next launch.
 */
#include "minigames/ball.h"

#include "core/event_manager.h"
#include "minigames/active_hero.h"
#include "platform/engine/game_time.h"
#include "platform/engine/runtime.h"

namespace {
void show(const engine::handle<engine::animator>& a, bool shown) {
    if (auto* anim = a.get()) anim->object().set_active(shown);
}
void play(const engine::handle<engine::animator>& a, const char* state) {
    if (auto* anim = a.get()) anim->play(state);
}
}  // namespace

void Ball::on_created() {
    // Taken once at creation, because each launch returns the balloon here; only x and y are kept,
    // and z stays as it is.
    startPos = {object().position.x, object().position.y};
    if (!ball_a) ball_a = object().get_component<engine::animator>();
    if (!hero)
        if (engine::game_object* third = object().child(2))
            hero = third->get_component<engine::sprite_renderer>();
}

void Ball::StartBall() {
    if (auto* h = hero.get()) {
        h->picture = active_hero_picture();
        h->object().set_active(true);
    }
    object().position = {startPos.x, startPos.y, object().position.z};
    stop = false;
    play(ball_a, "Idle");
    show(gift_a, false);
    show(bomb_a, false);
    // If both flags are set the gift wins, here and in Click_ball, so the picture matches the
    // points.
    if (gift) {
        show(gift_a, true);
        play(gift_a, "Idle");
    } else if (bomb) {
        show(bomb_a, true);
        play(bomb_a, "Idle");
    }
}

void Ball::fixed_update() {
    if (stop) return;
    object().position = object().position + movement * (speed * engine::game_time::fixed_step);
}

void Ball::Click_ball() {
    // A popped balloon or a paused game ignores the touch, so one launch scores at most once.
    if (stop || engine::runtime::current().time().time_scale == 0) return;
    play(ball_a, "Boom");
    stop = true;
    Event_manager::sound_event.raise(13);
    if (gift) {
        play(gift_a, "Boom");
        Event_manager::add_score_event.raise(3);
        Event_manager::sound_event.raise(12);
    } else if (bomb) {
        play(bomb_a, "Boom");
        Event_manager::add_score_event.raise(-5);
        Event_manager::sound_event.raise(11);
    } else {
        Event_manager::add_score_event.raise(1);
    }
    Event_manager::move_add_score_event.raise(object().position);
    if (auto* h = hero.get()) h->object().set_active(false);
    // The object stays for hide_delay so the "Boom" animations can be seen.
    invoke("Hide", hide_delay, [this] { object().set_active(false); });
}

void Ball::on_trigger_enter(engine::game_object& other) {
    if (other.tag == "Death") object().set_active(false);
}
