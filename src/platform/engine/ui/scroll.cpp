/*
 * Moves a list's content by drag, glide or code, and reports the resulting position as a number
 * from 0 to 1. Each of these ways writes the content's layout position, tells the scene, and ends
 * in tell(), which emits only when the normalised position has changed. A drag also records a
 * velocity, which update() spends once the pointer is up. A scroll_bar with a target keeps no
 * position of its own: it passes values to the list and repeats the list's signal.
 */
#include "platform/engine/ui/scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/runtime.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/layout.h"

namespace engine::ui {

vec2 scroll_rect::max_offset() const {
    const game_object* moving = content.get();
    if (!moving) return {};
    const rect view = canvas_rect(object());
    const rect all = canvas_rect(*moving);
    return {std::max(0.0f, all.w - view.w), std::max(0.0f, all.h - view.h)};
}

// The content's position is its offset from the start: x moves left, y moves up (content scrolled).
float scroll_rect::normalized_position() const {
    const game_object* moving = content.get();
    if (!moving) return 0;
    const vec2 range = max_offset();
    if (horizontal) return range.x > 0 ? std::clamp(-moving->layout.position.x / range.x, 0.0f, 1.0f) : 0.0f;
    // With a range of 600, y = 0 gives 1 (the top), y = -150 gives 0.75 and y = -600 gives 0.
    // Content that fits the view has no range and counts as being at the top.
    return range.y > 0 ? 1.0f - std::clamp(-moving->layout.position.y / range.y, 0.0f, 1.0f) : 1.0f;
}

void scroll_rect::set_normalized_position(float v) {
    game_object* moving = content.get();
    if (!moving) return;
    v = std::clamp(v, 0.0f, 1.0f);
    const vec2 range = max_offset();
    if (horizontal)
        moving->layout.position.x = -v * range.x;
    else
        moving->layout.position.y = -(1.0f - v) * range.y;
    // Ends any glide, which would otherwise carry the list away from the position just set.
    velocity_ = {};
    if (scene* s = moving->owner()) s->note_moved(*moving);
    tell();
}

void scroll_rect::move_by(vec2 d) {
    game_object* moving = content.get();
    if (!moving) {
        velocity_ = {};
        return;
    }
    const vec2 range = max_offset();
    if (horizontal) moving->layout.position.x = std::clamp(moving->layout.position.x + d.x, -range.x, 0.0f);
    if (vertical) moving->layout.position.y = std::clamp(moving->layout.position.y + d.y, -range.y, 0.0f);
    // A drag moves the content between frames: the pointer must find the entries where they now are.
    if (scene* s = moving->owner()) s->note_moved(*moving);
    tell();
}

void scroll_rect::tell() {
    const float now = normalized_position();
    if (told_ && *told_ == now) return;
    // Stored before emitting, so a listener that sets the same position again does not set off a
    // second signal.
    told_ = now;
    on_value_changed.emit(now);
}

void scroll_rect::on_pointer_drag(vec2 delta) {
    move_by(delta);
    // The floor of a millisecond keeps a frame of zero length from dividing by zero.
    const float dt = std::max(1e-3f, runtime::current().time().unscaled_delta_time);
    velocity_ = delta * (1.0f / dt);
}

void scroll_rect::update() {
    if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    const float dt = runtime::current().time().unscaled_delta_time;
    move_by(velocity_ * dt);
    // The power of dt makes the slowing independent of the frame rate: at 0.135, a speed of 1000
    // is down to 135 after one second, in however many steps.
    velocity_ = velocity_ * std::pow(deceleration, dt);
    if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) velocity_ = {};
}

void scroll_bar::on_created() {
    if (target) target->on_value_changed.connect<&scroll_bar::follow>(this);
}

void scroll_bar::set_value(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (target) {
        target->set_normalized_position(v);  // the list tells the bar, which tells its listeners
        return;
    }
    if (v == value_) return;
    value_ = v;
    on_value_changed.emit(value_);
}

}  // namespace engine::ui
