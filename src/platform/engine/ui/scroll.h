#pragma once
// A scroll list: a viewport that clips its content and moves it by dragging (with inertia), and the
// scroll bar that shows and sets its position. Positions are normalised: 0 is the left or bottom end,
// 1 the right or top end, as the game's lists expect.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace engine::ui {

class scroll_rect : public component {
  public:
    game_object* content = nullptr;  // the moving child; its layout size is the full list
    bool horizontal = false;
    bool vertical = true;
    float deceleration = 0.135f;  // velocity kept per second after a drag

    // 0..1 along the active axis (vertical: 1 is the top).
    float normalized_position() const;
    void set_normalized_position(float v);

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
    vec2 velocity_{};
    bool dragging_ = false;
};

class scroll_bar : public component {
  public:
    scroll_rect* target = nullptr;
    bool horizontal = false;

    float value() const { return target ? target->normalized_position() : value_; }
    void set_value(float v);

  private:
    float value_ = 0;
};

}  // namespace engine::ui
