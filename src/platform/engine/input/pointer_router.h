#pragma once
// The single touch (the mouse on desktop, a finger on a phone, the script's pointer lines). A press
// goes to what the hit test finds under it, and from there to the object that reacts
// (engine::input::receiver). Moving beyond a few units inside a scroll list turns the press into a
// drag of the list; elsewhere the pressed object hears the drag. Leaving the pressed object cancels
// its click. The pressed object is kept by handle: it may be destroyed, or its scene replaced, while
// the finger is down, and then the press simply ends without it. Positions are canvas units.
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace engine {
class runtime;
}

namespace engine::input {

class pointer_router {
  public:
    explicit pointer_router(runtime& rt) : rt_(rt) {}

    void press(vec2 at);
    void move(vec2 at);
    void release(vec2 at);
    // The pointer left the window.
    void leave();

    // What the press went to; null when nothing was pressed or it is gone.
    game_object* pressed() const { return pressed_.get(); }
    bool held() const { return held_; }
    bool dragging() const { return dragging_; }
    vec2 pressed_at() const { return start_; }

    static constexpr float drag_threshold = 16;  // canvas units

  private:
    static bool still_open(const handle<game_object>& o);
    void reset();

    runtime& rt_;
    handle<game_object> pressed_;
    handle<game_object> scroll_;
    vec2 start_{}, last_{};
    bool held_ = false;
    bool dragging_ = false;
    bool exited_ = false;
};

}  // namespace engine::input
