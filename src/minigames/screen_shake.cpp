/*
 * Adds a swaying offset to the camera's position that fades linearly, after taking back the one
 * from the update before.
 */
#include "minigames/screen_shake.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"

void Screen_shake::shake(float strength, float seconds) {
    strength_ = strength;
    left_ = length_ = seconds;
}

void Screen_shake::update() {
    auto* view = object().get_component<engine::camera>();
    if (!view) return;
    view->position = view->position - applied_;
    applied_ = {};
    if (left_ <= 0) return;
    const float dt = engine::runtime::current().time().delta_time;
    left_ -= dt;
    phase_ += dt * 47.0f;
    // With 0.1 of 0.4 seconds left, k is a quarter of the strength; max holds the overshooting
    // last step at zero.
    const float k = strength_ * std::max(0.0f, left_ / length_);
    applied_ = {std::sin(phase_) * k, std::cos(phase_ * 1.3f) * k * 0.7f};
    view->position = view->position + applied_;
}
