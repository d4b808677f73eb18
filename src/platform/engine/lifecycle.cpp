#include "platform/engine/lifecycle.h"

#include <exception>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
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
    if (root.scene_) root.scene_->note_change();
    root.visible_ = root.active_ && (root.parent_ ? root.parent_->visible_ : true);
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
    for (auto& ch : root.children_) destroy_now(*ch);
    for (auto& c : root.components_) {
        if (c->destroyed_) continue;
        set_visible(*c, false);
        if (c->created_) guarded("on_destroyed", [&] { c->on_destroyed(); });
        c->destroyed_ = true;
        if (runtime::has_current()) runtime::current().scheduler().cancel_all_of(c.get());
    }
    root.visible_ = false;
    root.awake_ = false;
    if (root.scene_) root.scene_->note_change();
}

}  // namespace engine
