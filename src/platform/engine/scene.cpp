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
    note_change();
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
    for (auto& e : extensions_) e->on_scene_shut_down();
    for (auto& r : roots_) lifecycle::destroy_now(*r);
    live_ = false;
    doomed_.clear();
    roots_.clear();
    extensions_.clear();
    note_change();
}

void scene::collect_destroyed() {
    while (!doomed_.empty()) {
        std::vector<game_object*> batch;
        batch.swap(doomed_);
        // Nothing is freed yet, so the parent links are still sound: keep only the top-most doomed
        // objects, which take their subtrees with them.
        std::vector<game_object*> tops;
        for (game_object* obj : batch) {
            bool ancestor_doomed = false;
            for (game_object* p = obj->parent(); p && !ancestor_doomed; p = p->parent())
                ancestor_doomed = p->destroying();
            if (!ancestor_doomed && std::find(tops.begin(), tops.end(), obj) == tops.end())
                tops.push_back(obj);
        }
        for (game_object* obj : tops) {
            lifecycle::destroy_now(*obj);
            obj->release_from_parent();  // the returned owner frees it here
        }
        note_change();
    }
}

}  // namespace engine
