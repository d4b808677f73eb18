#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/lifecycle.h"

namespace engine {

scene::scene(std::string name) : name_(std::move(name)) {}

scene::~scene() {
    shut_down();
}

game_object& scene::create(std::string name) {
    roots_.push_back(std::make_unique<game_object>(std::move(name), this));
    game_object& obj = *roots_.back();
    note_change(obj);
    if (live_) lifecycle::awaken(obj);
    return obj;
}

void scene::go_live() {
    live_ = true;
    note_change();
    // A root may move to the kept scene while it is created, so walk a snapshot.
    std::vector<game_object*> snapshot;
    for (auto& r : roots_) snapshot.push_back(r.get());
    for (game_object* r : snapshot)
        if (!r->awake_ && !r->destroying()) lifecycle::awaken(*r);
}

void scene::fixed_step(float seconds) {
    // An extension may be added while others step (a body shown by a contact handler); walk by index.
    for (std::size_t i = 0; i < extensions_.size(); ++i) extensions_[i]->on_fixed_step(seconds);
}

void scene::shut_down() {
    // An extension may be added by one told before it; walk by index.
    for (std::size_t i = 0; i < extensions_.size(); ++i) extensions_[i]->on_scene_shut_down();
    // No longer live before the first hook: an object a destroy hook creates now (a pop effect of a
    // balloon as the player leaves) is never created, shown or started, and goes with the rest.
    live_ = false;
    // Hooks may create roots or move them away (keep_across_scenes): walk a snapshot of handles.
    std::vector<handle<game_object>> snapshot;
    snapshot.reserve(roots_.size());
    for (auto& r : roots_) snapshot.emplace_back(r.get());
    for (auto& h : snapshot)
        if (game_object* r = h.get(); r && r->scene_ == this && !r->parent_) lifecycle::destroy_now(*r);
    doomed_.clear();
    roots_.clear();
    extensions_.clear();
    note_change();
}

void scene::collect_destroyed() {
    while (!doomed_.empty()) {
        std::vector<handle<game_object>> batch;
        batch.swap(doomed_);
        // Keep only the top-most doomed objects, which take their subtrees with them. An object
        // already freed (its parent went first) answers null.
        std::vector<handle<game_object>> tops;
        for (auto& h : batch) {
            game_object* obj = h.get();
            if (!obj) continue;
            bool ancestor_doomed = false;
            for (game_object* p = obj->parent(); p && !ancestor_doomed; p = p->parent())
                ancestor_doomed = p->destroying();
            if (!ancestor_doomed && std::find(tops.begin(), tops.end(), h) == tops.end()) tops.push_back(h);
        }
        // The hooks of one may free or move another: look each one up again.
        for (auto& h : tops) {
            if (game_object* obj = h.get()) lifecycle::destroy_now(*obj);
            if (game_object* obj = h.get()) obj->release_from_parent();  // the returned owner frees it here
        }
    }
}

namespace {
// An extension may be added by one told before it (the hit list made by a hook): walk by index.
template <typename F>
void tell(const std::vector<std::unique_ptr<scene_extension>>& extensions, F&& f) {
    for (std::size_t i = 0; i < extensions.size(); ++i) f(*extensions[i]);
}
}  // namespace

void scene::note_change(game_object& object) {
    tell(extensions_, [&](scene_extension& e) { e.on_object_changed(object); });
}

void scene::note_reorder(game_object& object) {
    tell(extensions_, [&](scene_extension& e) { e.on_object_reordered(object); });
}

void scene::note_moved(game_object& object) {
    tell(extensions_, [&](scene_extension& e) { e.on_object_moved(object); });
}

void scene::note_change() {
    tell(extensions_, [](scene_extension& e) { e.on_tree_replaced(); });
}

void scene::end_frame() {
    tell(extensions_, [this](scene_extension& e) { e.on_frame_end(*this); });
}

}  // namespace engine
