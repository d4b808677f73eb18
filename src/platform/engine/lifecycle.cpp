#include "platform/engine/lifecycle.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene.h"

namespace engine {

void lifecycle::guarded(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::exception(std::string(where) + ": " + e.what());
    } catch (...) {
        log::exception(std::string(where) + ": unknown exception");
    }
}

void lifecycle::create(component& c) {
    if (c.created_ || c.destroyed_) return;
    c.created_ = true;
    guarded("on_created", [&] { c.on_created(); });
}

void lifecycle::set_visible(component& c, bool visible) {
    if (c.visible_ == visible || !c.created_ || c.destroyed_) return;
    c.visible_ = visible;
    if (visible) {
        for (auto& b : c.visible_bindings_) b.subscribe();
        guarded("on_visible", [&] { c.on_visible(); });
    } else {
        for (auto& b : c.visible_bindings_) b.unsubscribe();
        if (runtime::has_current()) runtime::current().scheduler().stop_routines_of(&c);
        guarded("on_hidden", [&] { c.on_hidden(); });
    }
}

bool lifecycle::awaken_self(game_object& root) {
    root.awake_ = true;
    root.visible_ = root.active_ && (root.parent_ ? root.parent_->visible_ : true);
    if (root.scene_) root.scene_->note_change(root);
    // Components may add components or children while being created; walk by index.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        if (root.destroying_) return false;
        component& c = *root.components_[i];
        create(c);
        if (root.visible_ && !root.destroying_) set_visible(c, true);
    }
    return true;
}

bool lifecycle::awake(const game_object& object) {
    return object.awake_;
}

void lifecycle::awaken(game_object& root) {
    if (!awaken_self(root)) return;
    for (std::size_t i = 0; i < root.children_.size(); ++i) {
        if (root.destroying_) return;
        awaken(*root.children_[i]);
    }
}

void lifecycle::destroy_now(game_object& root) {
    // Asleep and doomed before any hook runs: a hook that adds a child or a component here gets one
    // that is never created or shown (so it cannot subscribe or start), and is freed with this
    // object; a hook that destroys this object again, or a part of it, asks for nothing more.
    root.awake_ = false;
    root.destroying_ = true;
    // Hooks may add, move or remove children: walk a snapshot of handles, and skip what has left.
    std::vector<handle<game_object>> children;
    children.reserve(root.children_.size());
    for (auto& ch : root.children_) children.emplace_back(ch.get());
    for (auto& h : children)
        if (game_object* ch = h.get(); ch && ch->parent_ == &root) destroy_now(*ch);
    // Components are only ever appended: walk by index.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        component& c = *root.components_[i];
        if (c.destroyed_) continue;
        set_visible(c, false);
        if (c.created_) guarded("on_destroyed", [&] { c.on_destroyed(); });
        c.destroyed_ = true;
        if (runtime::has_current()) runtime::current().scheduler().cancel_all_of(&c);
    }
    root.visible_ = false;
    if (root.scene_) root.scene_->note_change(root);
}

}  // namespace engine
