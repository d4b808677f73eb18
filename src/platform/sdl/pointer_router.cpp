/*
 * Turns a single pointer's press, move and release into down, drag, exit, up and click events on
 * the runtime. press() finds the target by walking the scenes' object trees and remembers both the
 * object that gets the events and the scroll list around it; move() and release() then work on
 * those two until reset() clears them. Both are bare pointers kept across frames, so still_open()
 * is asked before a later event goes to either.
 */
#include "platform/sdl/pointer_router.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"

namespace platform {

namespace {
template <typename T>
const T* shown(const engine::game_object& o) {
    const T* c = o.get_component<T>();
    return c && c->visible() ? c : nullptr;
}

// A raycast image is left out: it can be hit, but its events go to the nearest ancestor that
// reacts, if there is one.
bool reacts(const engine::game_object& o) {
    const auto* slider = shown<engine::ui::slider>(o);
    return shown<engine::ui::button>(o) || shown<engine::ui::input_field>(o) ||
           shown<engine::ui::scroll_rect>(o) || shown<engine::ui::pointer_target>(o) ||
           (slider && slider->interactable);
}

bool takes_pointer(const engine::game_object& o) {
    if (reacts(o)) return true;
    for (auto& c : o.components())
        if (auto* img = dynamic_cast<const engine::ui::image*>(c.get());
            img && img->visible() && img->raycast_target)
            return true;
    return false;
}

// Boxes that do not meet get a zero size, not a negative one: x from 0 to 10 against 20 to 30
// gives max(0, 10 - 20) = 0.
engine::rect overlap(const engine::rect& a, const engine::rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// In drawing order, so the last object found is the one drawn on top.
void walk(engine::game_object& o, const engine::affine2& parent, const engine::rect& clip, engine::vec2 at,
          engine::game_object*& best) {
    if (!o.visible()) return;
    // Children of an object outside the interface start from a fresh transform but keep the clip.
    if (!o.is_interface) {
        for (auto& ch : o.children()) walk(*ch, engine::affine2{}, clip, at, best);
        return;
    }
    const engine::ui::placement p = engine::ui::place_under(o, parent);
    if (clip.contains(at) && takes_pointer(o) && engine::ui::covers(p, at)) best = &o;
    // A list cuts its children to its own bounds, so a row scrolled out of view cannot be hit; the
    // list itself was tested against the outer clip.
    const engine::rect inner =
        shown<engine::ui::scroll_rect>(o) ? overlap(clip, engine::ui::bounds(p)) : clip;
    for (auto& ch : o.children()) walk(*ch, p.to_canvas, inner, at, best);
}

bool contains_object(const engine::game_object& root, const engine::game_object* wanted) {
    if (&root == wanted) return true;
    for (auto& ch : root.children())
        if (contains_object(*ch, wanted)) return true;
    return false;
}
}  // namespace

engine::game_object* pointer_router::hit(engine::runtime& rt, engine::vec2 at) {
    const engine::rect canvas{0, 0, engine::ui::canvas_width, engine::ui::canvas_height};
    engine::game_object* best = nullptr;
    if (auto* current = rt.scenes().current())
        for (auto& root : current->roots()) walk(*root, engine::affine2{}, canvas, at, best);
    // Walked last, so a kept object wins over the current scene's at the same point.
    for (auto& root : rt.scenes().kept().roots()) walk(*root, engine::affine2{}, canvas, at, best);
    return best;
}

engine::game_object* pointer_router::receiver(engine::game_object& hit) {
    for (engine::game_object* o = &hit; o; o = o->parent())
        if (reacts(*o)) return o;
    return &hit;
}

engine::game_object* pointer_router::scroll_owner(engine::game_object& from) {
    for (engine::game_object* o = &from; o; o = o->parent())
        if (shown<engine::ui::scroll_rect>(*o)) return o;
    return nullptr;
}

// Objects die at the end of a frame and with their scene; a press may outlive both.
bool pointer_router::still_open(engine::game_object* o) const {
    if (!o) return false;
    std::vector<engine::game_object*> roots = rt_.open_roots();
    // The search only compares the address; visible() reads the object, so it must come second.
    return std::any_of(roots.begin(), roots.end(), [&](auto* r) { return contains_object(*r, o); }) &&
           o->visible();
}

void pointer_router::reset() {
    pressed_ = scroll_ = nullptr;
    dragging_ = exited_ = false;
}

void pointer_router::press(engine::vec2 at) {
    rt_.input().pointer = at;
    rt_.input().pointer_held = true;
    reset();
    engine::game_object* target = hit(rt_, at);
    if (!target) return;
    pressed_ = receiver(*target);
    scroll_ = scroll_owner(*target);
    start_ = last_ = at;
    rt_.pointer_down(*pressed_);
    // Touching a list stops its glide.
    if (scroll_ && scroll_ != pressed_) rt_.pointer_down(*scroll_);
}

void pointer_router::move(engine::vec2 at) {
    rt_.input().pointer = at;
    if (!rt_.input().pointer_held || !pressed_) return;
    const engine::vec2 delta = at - last_;
    last_ = at;
    if (scroll_ && still_open(scroll_)) {
        if (!dragging_) {
            const engine::vec2 moved = at - start_;
            // From (100, 100), a move to (110, 110) is 14.1 units and is held back; at (112, 112)
            // it is 17.0 and the drag starts with the whole (12, 12).
            if (std::hypot(moved.x, moved.y) < drag_threshold) return;
            dragging_ = true;
            if (pressed_ != scroll_ && !exited_ && still_open(pressed_)) rt_.pointer_exit(*pressed_);
            // Set even when no exit was sent, so leave() stays quiet for the rest of the press.
            exited_ = true;
            rt_.pointer_drag(*scroll_, moved);  // the list follows from where the finger went down
            return;
        }
        rt_.pointer_drag(*scroll_, delta);
        return;
    }
    if (!still_open(pressed_)) return;
    rt_.pointer_drag(*pressed_, delta);
    if (!exited_ && !engine::ui::covers(engine::ui::placement_of(*pressed_), at)) {
        exited_ = true;
        rt_.pointer_exit(*pressed_);
    }
}

void pointer_router::release(engine::vec2 at) {
    rt_.input().pointer = at;
    rt_.input().pointer_held = false;
    if (pressed_ && still_open(pressed_)) {
        rt_.pointer_up(*pressed_);
        // A press that left the object and came back gets its up but no click, since exited_ holds
        // until the reset.
        if (!dragging_ && !exited_ && engine::ui::covers(engine::ui::placement_of(*pressed_), at))
            rt_.pointer_click(*pressed_);
    }
    if (scroll_ && scroll_ != pressed_ && still_open(scroll_)) rt_.pointer_up(*scroll_);
    reset();
}

void pointer_router::leave() {
    if (!rt_.input().pointer_held || !pressed_ || exited_) return;
    exited_ = true;
    if (still_open(pressed_)) rt_.pointer_exit(*pressed_);
}

}  // namespace platform
