/*
 * Plays named tweens on a game object. play() selects a state and applies its start, update()
 * advances it on game time, and apply() writes the eased values to the object and its image, text
 * or world sprite. A state that does not loop ends through finish(), which sets its end values and
 * can hide the object.
 */
#include "platform/engine/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace engine {

float ease(easing e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (e) {
        case easing::linear:
            return t;
        case easing::ease_out:
            // Fast at first, then slowing: t = 0.5 already gives 0.75.
            return 1 - (1 - t) * (1 - t);
        case easing::ease_in_out:
            // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case easing::back_out: {
            // Overshoots a little, then settles: the pop of a chest or a balloon.
            const float c = 1.70158f, u = t - 1;
            // Starts at 0 and ends at 1, but passes 1 on the way: t = 0.5 gives about 1.09, so
            // mix() then goes beyond the "to" value.
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
    }
    return t;
}

namespace {
template <typename T>
T mix(const T& a, const T& b, float k) {
    return a + (b - a) * k;
}
color mix(const color& a, const color& b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}
}  // namespace

void animator::play(const std::string& state) {
    auto it = states.find(state);
    if (it == states.end()) return;
    current_ = state;
    elapsed_ = 0;
    playing_ = true;
    // Applied at once, so the object does not keep its old look until the next update.
    apply(it->second, 0);
}

void animator::finish() {
    auto it = states.find(current_);
    if (it == states.end() || !playing_) return;
    playing_ = false;
    apply(it->second, 1);
    if (it->second.hide_when_done) object().set_active(false);
}

void animator::update() {
    if (!playing_) return;
    auto it = states.find(current_);
    if (it == states.end()) return;
    const animation_state& s = it->second;
    elapsed_ += runtime::current().time().delta_time;
    if (s.duration <= 0 || elapsed_ >= s.duration) {
        // A looping state with no duration finishes instead, which keeps the division below away
        // from zero.
        if (s.loop && s.duration > 0) {
            // Carries the excess into the next round: 0.3 s elapsed of 0.25 s continues at 0.05 s,
            // so the loop keeps its pace.
            elapsed_ = std::fmod(elapsed_, s.duration);
        } else {
            finish();
            return;
        }
    }
    apply(s, elapsed_ / s.duration);
}

void animator::apply(const animation_state& s, float t) {
    const float k = ease(s.curve, t);
    // Properties the state leaves unset keep the values they had.
    game_object& o = object();
    if (s.scale) o.scale = mix(s.scale->first, s.scale->second, k);
    if (s.position) o.position = mix(s.position->first, s.position->second, k);
    if (s.opacity) o.opacity = mix(s.opacity->first, s.opacity->second, k);
    if (s.tint) {
        const color c = mix(s.tint->first, s.tint->second, k);
        if (auto* img = o.get_component<ui::image>())
            img->tint = c;
        else if (auto* txt = o.get_component<ui::text>())
            txt->tint = c;
        else if (auto* world = o.get_component<sprite_renderer>())
            world->tint = c;
    }
    if (!s.frames.empty()) {
        const auto n = s.frames.size();
        // Uses t, not the eased k, so pictures change at even intervals. With 4 frames t = 0.5
        // picks index 2, and t = 1 would give 4, hence the limit to 3.
        const auto index = std::min(n - 1, static_cast<std::size_t>(t * static_cast<float>(n)));
        if (auto* img = o.get_component<ui::image>())
            img->picture = s.frames[index];
        else if (auto* world = o.get_component<sprite_renderer>())
            world->picture = s.frames[index];
    }
}

}  // namespace engine
