#include "platform/engine/input/pointer_router.h"

#include <cmath>

#include "platform/engine/input/hit_test.h"
#include "platform/engine/runtime.h"

namespace engine::input {

// A handle answers null once its object is freed (destroyed at a frame's end, or with its scene).
bool pointer_router::still_open(const handle<game_object>& o) {
    const game_object* p = o.get();
    return p && p->visible();
}

void pointer_router::reset() {
    pressed_.reset();
    scroll_.reset();
    held_ = dragging_ = exited_ = false;
}

void pointer_router::press(vec2 at) {
    // A press while one is held (a release the window never reported) first lets the old one go,
    // without a click, so no button stays pressed.
    if (held_) {
        const handle<game_object> pressed = pressed_, list = scroll_;
        reset();
        if (still_open(pressed)) rt_.pointer_up(*pressed.get());
        if (!(list == pressed) && still_open(list)) rt_.pointer_up(*list.get());
    }
    rt_.input().pointer = at;
    rt_.input().pointer_held = true;
    reset();
    held_ = true;
    start_ = last_ = at;
    game_object* target = hit(rt_, at);
    if (!target) return;
    game_object* to = receiver(*target);
    game_object* list = scroll_owner(*target);
    pressed_ = to;
    scroll_ = list;
    rt_.pointer_down(*to);
    // Touching a list stops its glide.
    if (list && list != to && still_open(scroll_)) rt_.pointer_down(*list);
}

void pointer_router::move(vec2 at) {
    rt_.input().pointer = at;
    if (!held_ || !pressed_.alive()) return;
    const vec2 delta = at - last_;
    last_ = at;
    if (still_open(scroll_)) {
        game_object& list = *scroll_.get();
        if (!dragging_) {
            const vec2 moved = at - start_;
            if (std::hypot(moved.x, moved.y) < drag_threshold) return;
            dragging_ = true;
            if (!(pressed_ == scroll_) && !exited_ && still_open(pressed_)) rt_.pointer_exit(*pressed_.get());
            exited_ = true;
            // The list follows from where the finger went down; the exit above may have closed it.
            if (still_open(scroll_)) rt_.pointer_drag(list, moved);
            return;
        }
        rt_.pointer_drag(list, delta);
        return;
    }
    if (!still_open(pressed_)) return;
    rt_.pointer_drag(*pressed_.get(), delta);
    // The drag's handler may have hidden or freed it: look again.
    if (!exited_ && still_open(pressed_) && !lies_on(*pressed_.get(), at)) {
        exited_ = true;
        rt_.pointer_exit(*pressed_.get());
    }
}

void pointer_router::release(vec2 at) {
    rt_.input().pointer = at;
    rt_.input().pointer_held = false;
    const handle<game_object> pressed = pressed_, list = scroll_;
    const bool clicks = !dragging_ && !exited_;
    reset();
    if (still_open(pressed)) {
        rt_.pointer_up(*pressed.get());
        if (clicks && still_open(pressed) && lies_on(*pressed.get(), at)) rt_.pointer_click(*pressed.get());
    }
    if (!(list == pressed) && still_open(list)) rt_.pointer_up(*list.get());
}

void pointer_router::leave() {
    if (!held_ || !pressed_.alive() || exited_) return;
    exited_ = true;
    if (still_open(pressed_)) rt_.pointer_exit(*pressed_.get());
}

}  // namespace engine::input
