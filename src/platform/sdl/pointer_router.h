#pragma once
// The mouse as the single touch. A press goes to the top-most visible interface object under the
// pointer that takes the pointer (a button, an input field, a scroll list, an interactable slider, an
// image that is a raycast target, or an object with an engine::ui::pointer_target), and from there to
// the nearest object at or above it that reacts to the pointer (so a tap on a button's icon presses
// the button). Moving beyond a few units inside a scroll list turns the press into a drag of the list;
// elsewhere the pressed object hears the drag. Leaving the pressed object cancels its click.
// Positions are canvas units; no SDL here, so it is tested without a window.
#include "platform/engine/math.h"
#include "platform/engine/runtime.h"

namespace platform {

class pointer_router {
  public:
    explicit pointer_router(engine::runtime& rt) : rt_(rt) {}

    void press(engine::vec2 at);
    void move(engine::vec2 at);
    void release(engine::vec2 at);
    // The pointer left the window.
    void leave();

    engine::game_object* pressed() const { return pressed_; }
    bool dragging() const { return dragging_; }

    // The top-most object under a canvas point that takes the pointer; null over nothing.
    static engine::game_object* hit(engine::runtime& rt, engine::vec2 at);
    // Where the pointer's events go for a hit object.
    static engine::game_object* receiver(engine::game_object& hit);
    // The nearest scroll list at or above an object.
    static engine::game_object* scroll_owner(engine::game_object& from);

    static constexpr float drag_threshold = 16;  // canvas units

  private:
    bool still_open(engine::game_object* o) const;
    void reset();

    engine::runtime& rt_;
    engine::game_object* pressed_ = nullptr;
    engine::game_object* scroll_ = nullptr;
    engine::vec2 start_{}, last_{};
    bool dragging_ = false;
    bool exited_ = false;
};

}  // namespace platform
