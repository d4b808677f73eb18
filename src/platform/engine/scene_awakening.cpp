/*
 * Awakens a scene's objects one per call of step, depth first and parents before children, so the
 * work can be spread out. The path from root to current object is kept as handles, looked up again
 * on each call because hooks may free objects in between.
 */
#include "platform/engine/scene_awakening.h"

#include "platform/engine/lifecycle.h"

namespace engine {

namespace {
std::size_t count(const game_object& o) {
    std::size_t n = 1;
    for (const auto& child : o.children()) n += count(*child);
    return n;
}
}  // namespace

scene_awakening::scene_awakening(scene& target) {
    for (const auto& r : target.roots()) {
        roots_.emplace_back(r.get());
        total_ += count(*r);
    }
}

bool scene_awakening::step() {
    for (;;) {
        if (path_.empty()) {
            if (next_root_ >= roots_.size()) return false;
            game_object* root = roots_[next_root_++].get();
            if (!root || lifecycle::awake(*root) || root->destroying()) continue;
            ++created_;
            // Children are walked only when awaken_self answers true.
            if (lifecycle::awaken_self(*root)) path_.push_back({handle<game_object>(root)});
            return true;
        }
        level& at = path_.back();
        game_object* parent = at.object.get();
        // Children are read by index as they stand now: a hook may have added some.
        if (!parent || parent->destroying() || at.next_child >= parent->children().size()) {
            path_.pop_back();
            continue;
        }
        game_object* child = parent->children()[at.next_child++].get();
        ++created_;
        // The push may reallocate path_, so `at` must not be used after it.
        if (lifecycle::awaken_self(*child)) path_.push_back({handle<game_object>(child)});
        return true;
    }
}

float scene_awakening::done() const {
    if (total_ == 0) return 1;
    // The total is fixed at construction: 5 created of 4 counted still gives 1, so only step tells
    // the end.
    return created_ >= total_ ? 1.0f : static_cast<float>(created_) / static_cast<float>(total_);
}

}  // namespace engine
