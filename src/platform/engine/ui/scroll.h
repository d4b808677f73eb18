#pragma once
// A scroll list: a viewport that clips its content and moves it by dragging (with inertia), and the
// scroll bar that shows and sets its position. Positions are normalised: 0 is the left or bottom end,
// 1 the right or top end, as the game's lists expect. Both tell every change of the position, however
// it came (a drag, the glide after it, or code), so a long list can fill in its entries as they near.
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/signal.h"

namespace engine::ui {

class scroll_rect : public component {
  public:
    // The moving child; its layout size is the full list. A handle: the entries may be rebuilt, and a
    // list whose content is gone stands still.
    handle<game_object> content;
    bool horizontal = false;
    bool vertical = true;
    float deceleration = 0.135f;  // velocity kept per second after a drag
    signal<float> on_value_changed;

    // 0..1 along the active axis (vertical: 1 is the top).
    float normalized_position() const;
    void set_normalized_position(float v);

    void on_created() override { told_ = normalized_position(); }
    void on_pointer_drag(vec2 delta) override;
    void on_pointer_up() override { dragging_ = false; }
    void on_pointer_down() override {
        dragging_ = true;
        velocity_ = {};
    }
    void update() override;

  private:
    vec2 max_offset() const;
    void move_by(vec2 d);
    void tell();  // emits the position if it differs from the last one told
    vec2 velocity_{};
    bool dragging_ = false;
    std::optional<float> told_;
};

class scroll_bar : public component {
  public:
    handle<scroll_rect> target;  // set before the bar goes live: it follows the list from then on
    bool horizontal = false;
    signal<float> on_value_changed;

    float value() const { return target ? target->normalized_position() : value_; }
    void set_value(float v);

    void on_created() override;

  private:
    void follow(float v) { on_value_changed.emit(v); }
    float value_ = 0;
};

}  // namespace engine::ui
