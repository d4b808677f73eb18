#include "platform/engine/ui/turntable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/runtime.h"
#include "platform/engine/shown_pictures.h"

namespace engine::ui {

namespace {
// A finger resting this long before it lifts has stopped the turn: no glide.
constexpr double flick_window = 0.1;
constexpr float still_speed = 4.0f;     // degrees per second below which the glide ends
constexpr float settled_angle = 0.05f;  // degrees from the front that count as facing it

float wrapped(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}
}  // namespace

void turntable::set_angle(float degrees) {
    angle_ = wrapped(degrees);
}

float turntable::squash() const {
    return std::cos(angle_ * std::numbers::pi_v<float> / 180.0f);
}

bool turntable::back_side() const {
    return std::abs(angle_) > 90;
}

affine2 turntable::turn_of(const rect& r) const {
    // A back picture of its own is seen the right way round; the front from behind is mirrored.
    const float k = back_picture && back_side() ? std::abs(squash()) : squash();
    const vec2 middle{r.x + r.w * 0.5f, 0};
    return affine2::translate(middle) * affine2::scale({k, 1}) * affine2::translate(middle * -1.0f);
}

const sprite_ref& turntable::shown_picture() const {
    return back_picture && back_side() ? back_picture : picture;
}

void turntable::collect_shown_pictures(picture_collector& out) const {
    out.add(shown_picture());
}

color turntable::shown_tint() const {
    if (back_picture || !back_side()) return tint;
    return {tint.r * back_shade, tint.g * back_shade, tint.b * back_shade, tint.a};
}

void turntable::on_pointer_down() {
    held_ = true;
    speed_ = 0;
}

void turntable::on_pointer_drag(vec2 delta) {
    const float turn = delta.x * degrees_per_unit;
    set_angle(angle_ + turn);
    const game_time& t = runtime::current().time();
    speed_ = turn / std::max(1e-3f, t.unscaled_delta_time);
    last_drag_ = t.unscaled_time;
}

void turntable::on_pointer_up() {
    held_ = false;
    if (runtime::current().time().unscaled_time - last_drag_ > flick_window) speed_ = 0;
}

void turntable::on_hidden() {
    held_ = false;
    speed_ = 0;
}

void turntable::update() {
    if (held_) return;
    const float dt = runtime::current().time().unscaled_delta_time;
    if (speed_ != 0) {
        set_angle(angle_ + speed_ * dt);
        speed_ *= std::pow(deceleration, dt);
        if (std::abs(speed_) < still_speed) speed_ = 0;
        return;
    }
    if (!snap_back || angle_ == 0) return;
    angle_ *= std::exp(-snap_rate * dt);
    if (std::abs(angle_) < settled_angle) angle_ = 0;
}

}  // namespace engine::ui
