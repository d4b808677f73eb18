/*
 * Drives the engine one frame at a time and hands lifecycle, back key and pointer events to
 * components. Each frame takes one snapshot of the visible components in tree order and passes it
 * through starts, the back key, updates and picture decoding; fixed steps gather their own lists
 * first. Since any hook may hide what comes later in a list, visibility is asked again before
 * these calls. The lists hold bare pointers, so scenes are switched before the first list is made
 * and destroyed objects are collected after its last use.
 */
#include "platform/engine/runtime.h"

#include <cassert>

#include "platform/engine/lifecycle.h"
#include "platform/engine/shown_pictures.h"

namespace engine {

namespace {
runtime* current_runtime = nullptr;
constexpr int max_fixed_steps_per_frame = 8;  // a long hitch must not snowball into more work

// A hidden object cuts off its whole subtree, and an object's own components come before those of
// its children.
void collect_visible(game_object& obj, std::vector<component*>& out) {
    if (!obj.visible()) return;
    for (auto& c : obj.components())
        if (c->visible()) out.push_back(c.get());
    for (auto& ch : obj.children()) collect_visible(*ch, out);
}
}  // namespace

// Runtimes nest: the newest is the current one and its destructor puts the previous one back, so
// they must end in reverse order of creation.
runtime::runtime() : previous_(current_runtime) {
    current_runtime = this;
    scenes_.set_pictures(&resources_);
}

runtime::~runtime() {
    // A service may keep objects in the kept scene and managers in components: it lets go of them
    // while they still stand.
    services_.clear();
    scenes_.shut_down();
    // Reset only after the scenes are shut down, so destroy hooks can still reach this runtime
    // through current().
    current_runtime = previous_;
}

runtime& runtime::current() {
    assert(current_runtime && "no engine runtime");
    return *current_runtime;
}

bool runtime::has_current() {
    return current_runtime != nullptr;
}

std::vector<game_object*> runtime::open_roots() const {
    std::vector<game_object*> roots;
    auto& sm = const_cast<scene_manager&>(scenes_);
    for (auto& r : sm.kept().roots()) roots.push_back(r.get());
    if (sm.current())
        for (auto& r : sm.current()->roots()) roots.push_back(r.get());
    return roots;
}

std::vector<component*> runtime::visible_components() const {
    std::vector<component*> out;
    for (game_object* r : open_roots()) collect_visible(*r, out);
    return out;
}

void runtime::frame(float real_dt) {
    resources_.settle_frame();
    scenes_.apply_pending();
    time_.advance(real_dt);
    clock_.follow_frames(real_dt);

    fixed_accumulator_ += time_.delta_time;
    // The small tolerance lets a sum that rounding left just under a full step still count as one.
    for (int steps = 0; fixed_accumulator_ >= game_time::fixed_step - 1e-6; ++steps) {
        fixed_accumulator_ -= game_time::fixed_step;
        // With ten steps owed, eight run; the ninth pass then drops all the time left instead of
        // carrying it into the next frame.
        if (steps >= max_fixed_steps_per_frame) {
            fixed_accumulator_ = 0;
            break;
        }
        // Gathered anew for each step, as the step before may have shown or hidden objects.
        for (component* c : visible_components())
            if (c->visible()) lifecycle::guarded("fixed_update", [c] { c->fixed_update(); });
        lifecycle::guarded("physics step", [&] { scenes_.fixed_step(game_time::fixed_step); });
        for (auto& hook : fixed_step_hooks)
            lifecycle::guarded("physics step", [&] { hook(game_time::fixed_step); });
    }

    const std::vector<component*> frame_components = visible_components();
    for (component* c : frame_components) {
        if (!c->visible() || c->started_) continue;
        // Set before the hook runs, so on_start is not tried a second time if it fails.
        c->started_ = true;
        lifecycle::guarded("on_start", [c] { c->on_start(); });
    }
    // Before the updates, so what a service reports is seen by the game in the same frame.
    services_.pump(time_.unscaled_delta_time);
    if (input_.back_pressed) offer_back_key(frame_components);
    for (component* c : frame_components)
        if (c->visible()) lifecycle::guarded("update", [c] { c->update(); });

    scheduler_.tick(time_.delta_time);
    scenes_.advance_background();
    decode_shown_pictures(frame_components);
    // Must stay below every use of frame_components, whose pointers may dangle once this has run.
    scenes_.collect_destroyed();
    scenes_.end_frame();
    input_.end_frame();
}

void runtime::decode_shown_pictures(const std::vector<component*>& components) {
    shown_pictures_.clear();
    collect_shown_pictures(components, shown_pictures_);
    for (const sprite_ref& picture : shown_pictures_.undecoded()) resources_.decode_ahead(picture);
    shown_pictures_.clear();
}

void runtime::offer_back_key(const std::vector<component*>& components) {
    // Walks backwards, so the last component in tree order is asked first; the first to answer
    // true keeps the key from the rest.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        component* c = *it;
        if (!c->visible()) continue;
        bool taken = false;
        lifecycle::guarded("on_back_key", [&] { taken = c->on_back_key(); });
        if (taken) return;
    }
}

void runtime::application_pause(bool paused) {
    for (component* c : visible_components())
        lifecycle::guarded("on_application_pause", [&] { c->on_application_pause(paused); });
}

void runtime::application_quit() {
    for (component* c : visible_components())
        lifecycle::guarded("on_application_quit", [c] { c->on_application_quit(); });
    // Set here after the quit hooks; request_quit sets the same flag without running them.
    quit_requested_ = true;
}

namespace {
template <typename F>
void to_components(game_object& target, const char* where, F&& f) {
    if (!target.visible()) return;
    // A handler may add components to the target, which would upset a walk over the live list, so
    // a copy is walked. Children of the target are not told.
    std::vector<component*> list;
    for (auto& c : target.components()) list.push_back(c.get());
    for (component* c : list)
        if (c->visible()) lifecycle::guarded(where, [&] { f(*c); });
}
}  // namespace

void runtime::pointer_down(game_object& t) {
    to_components(t, "pointer down", [](component& c) { c.on_pointer_down(); });
}
void runtime::pointer_up(game_object& t) {
    to_components(t, "pointer up", [](component& c) { c.on_pointer_up(); });
}
void runtime::pointer_click(game_object& t) {
    to_components(t, "click", [](component& c) { c.on_pointer_click(); });
}
void runtime::pointer_exit(game_object& t) {
    to_components(t, "pointer exit", [](component& c) { c.on_pointer_exit(); });
}
void runtime::pointer_drag(game_object& t, vec2 d) {
    to_components(t, "drag", [d](component& c) { c.on_pointer_drag(d); });
}

}  // namespace engine
