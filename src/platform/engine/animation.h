#pragma once
// Animation states played by name ("Open", "Close", "Pressed", "Idle", "Boom"): short authored tweens of
// scale, position, opacity, tint or picture, on game time.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine {

enum class easing { linear, ease_out, ease_in_out, back_out };

float ease(easing e, float t);

struct animation_state {
    float duration = 0.25f;
    bool loop = false;
    easing curve = easing::ease_out;
    std::optional<std::pair<vec2, vec2>> scale;      // from, to
    std::optional<std::pair<vec3, vec3>> position;   // local, from, to
    std::optional<std::pair<float, float>> opacity;  // from, to
    std::optional<std::pair<color, color>> tint;     // of the object's image, text or world sprite
    std::vector<sprite_ref> frames;                  // pictures (image or world sprite) swapped evenly
    bool hide_when_done = false;
};

class animator : public component {
  public:
    std::map<std::string, animation_state> states;

    // Starts the state from its beginning; an unknown name is ignored.
    void play(const std::string& state);
    const std::string& current() const { return current_; }
    bool playing() const { return playing_; }
    // Jumps to the end of the current state.
    void finish();

    void update() override;

  private:
    void apply(const animation_state& s, float t);
    std::string current_;
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
