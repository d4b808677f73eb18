/*
 * Keeps one velocity, moveVector, that flaps and gravity change and the physics step writes to the
 * body. Stopping zeroes it and resuming restores only the sideways part, so the bird starts again
 * with no rise or fall.
 */
#include "minigames/flappy_bird.h"

#include "core/event_manager.h"
#include "minigames/click_game.h"

void FlappyBird::on_created() {
    Course_hero::on_created();
    listen_while_visible<&FlappyBird::Jump>(Click_Game::up_click_event);
}

void FlappyBird::on_visible() {
    Course_hero::on_visible();
    Stop();
}

// A resume still pending when the game ends must not send the frozen bird on.
void FlappyBird::Speed_norm() {
    Course_hero::Speed_norm();
    if (!finish) moveVector.x = speed;
}

void FlappyBird::Stop() {
    Course_hero::Stop();
    moveVector = {0, 0};
}

void FlappyBird::fixed_update() {
    if (!stop && !finish) moveVector.y -= gravityScale;
    if (auto* b = body()) b->set_velocity(moveVector);
}

void FlappyBird::Jump() {
    if (stop || finish) return;
    // Sets the rise instead of adding to it, so a flap lifts equally however fast the bird was
    // falling.
    moveVector.y = jumpPower;
    Event_manager::sound_event.raise(flap_sound);
    juice.jumped();
}
