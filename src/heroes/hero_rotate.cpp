#include "heroes/hero_rotate.h"

#include <cmath>

#include "platform/engine/game_object.h"

void Hero_rotate::on_visible() {
    if (angle_ == 0) base_scale_x_ = std::abs(object().scale.x) > 0 ? std::abs(object().scale.x) : 1;
    angle_ = 0;
    apply();
}

// Turning about the downward axis: a drag to the right turns the face to the right.
void Hero_rotate::on_pointer_drag(engine::vec2 delta) {
    const float mouse_x = delta.x / canvas_units_per_axis_unit;
    angle_ = std::fmod(angle_ - mouse_x * rotationSpeed, 360.0f);
    apply();
}

void Hero_rotate::apply() {
    constexpr float degrees = 3.14159265f / 180.0f;
    // Never quite edge-on, so the picture stays a sliver instead of vanishing.
    float squash = std::cos(angle_ * degrees);
    if (std::abs(squash) < 0.04f) squash = squash < 0 ? -0.04f : 0.04f;
    object().scale.x = base_scale_x_ * squash;
}
