/*
 * Moves the hero by setting its body's velocity: fixed_update sets the horizontal part and keeps
 * the vertical, while the Jump routine does the reverse. Platform contacts maintain isGround,
 * which decides whether a press may start a jump. Release, death and Stop each end the routine.
 */
#include "minigames/runner.h"

#include "core/event_manager.h"
#include "minigames/click_game.h"
#include "platform/engine/game_object.h"

void Runner::on_created() {
    Course_hero::on_created();
    listen_while_visible<&Runner::Start_Jump>(Click_Game::down_click_event);
    listen_while_visible<&Runner::End_Jump>(Click_Game::up_click_event);
}

void Runner::fixed_update() {
    if (stop || finish) return;
    if (auto* b = body()) b->set_velocity({run_speed, b->velocity().y});
}

void Runner::on_contact_enter(engine::game_object& other) {
    if (other.tag != "Platform" || isGround) return;
    isGround = true;
    if (stop) return;
    Event_manager::sound_event.raise(landing_sound);
    const engine::vec2 at = object().world_position();
    juice.landed({at.x, at.y - 0.45f});
}

void Runner::on_contact_exit(engine::game_object& other) {
    if (other.tag != "Platform") return;
    auto* b = body();
    const float vy = b ? b->velocity().y : 0;
    // Leaving a platform while moving almost level, within 0.2 either way, keeps the hero
    // grounded, so sliding from one platform onto the next does not cost it the jump.
    if (vy > 0.2f || vy < -0.2f) isGround = false;
}

void Runner::Start_Jump() {
    if (!isGround || stop) return;
    jump_power = 0;
    Event_manager::sound_event.raise(jump_sound);
    juice.jumped();
    start_routine("Jump", 0, [this]() -> std::optional<float> {
        Jump();
        // Jump counts before this test: after the fifth boost jump_power is 5, above 5 - 1, and
        // the routine ends.
        if (jump_power > max_boosts - 1) return std::nullopt;
        return boost_every;
    });
}

void Runner::Jump() {
    if (auto* b = body()) b->set_velocity({b->velocity().x, boost_speed});
    jump_power += 1;
}

void Runner::End_Jump() {
    stop_routine("Jump");
}

void Runner::halt_for_death() {
    stop_routine("Jump");
    if (auto* b = body()) b->set_velocity(stop_vector);
}

// Halting stops the run too: the hero's body slides without friction, so a halted hero must not keep
// its running speed.
void Runner::Stop() {
    Course_hero::Stop();
    stop_routine("Jump");
    if (auto* b = body()) b->set_velocity({0, b->velocity().y});
}
