/*
 * Keeps the object tree: each object owns its children and components, while a scene owns the
 * roots. Code that attaches a child or component first sets its owner links and stores it, then
 * runs lifecycle work if the tree is already awake. Moves take the owning pointer out of one
 * sibling list and put it into another, report to the scene, then recompute visibility from the
 * moved object down. Destruction is only marked here and handed to the scene.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/lifecycle.h"
#include "platform/engine/scene.h"

namespace engine {

game_object::game_object(std::string name, scene* owner) : name_(std::move(name)), scene_(owner) {}

game_object::~game_object() {
    // Handles to this object answer null from here on, so hooks run during the teardown below
    // cannot reach it through one. The base destructor retires again, which does nothing because
    // the slot's generation has moved on.
    retire();
    // Children go first, then our components, so a component never outlives its object.
    children_.clear();
    components_.clear();
}

game_object& game_object::add_child(std::string name) {
    children_.push_back(std::make_unique<game_object>(std::move(name), scene_));
    game_object& ch = *children_.back();
    ch.parent_ = this;
    ch.is_interface = is_interface;
    if (scene_) scene_->note_change(ch);
    if (awake_) lifecycle::awaken(ch);
    return ch;
}

game_object& game_object::adopt_child(std::unique_ptr<game_object> built) {
    built->set_scene_recursive(scene_);
    built->parent_ = this;
    children_.push_back(std::move(built));
    game_object& ch = *children_.back();
    if (awake_) lifecycle::awaken(ch);
    return ch;
}

game_object* game_object::child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

game_object* game_object::find_child(const std::string& name) const {
    for (auto& ch : children_)
        if (ch->name_ == name) return ch.get();
    return nullptr;
}

// Hands ownership to the caller, who must store the result or the object is freed. The object must
// be in its sibling list, and a root needs a scene.
std::unique_ptr<game_object> game_object::release_from_parent() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<game_object> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void game_object::set_scene_recursive(scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->set_scene_recursive(s);
}

void game_object::set_parent(game_object* new_parent) {
    if (new_parent == parent_) return;
    // Remembered now because set_scene_recursive overwrites scene_ before the two are compared.
    scene* const was_in = scene_;
    std::unique_ptr<game_object> self = release_from_parent();
    if (new_parent) {
        set_scene_recursive(new_parent->scene_);
        parent_ = new_parent;
        new_parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    // From one scene into another: neither copy of the tree can follow, so both look again whole.
    if (was_in && was_in != scene_) {
        was_in->note_change();
        if (scene_) scene_->note_change();
    } else if (scene_) {
        scene_->note_reorder(*this);
    }
    refresh_visibility();
}

int game_object::sibling_index() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void game_object::set_sibling_index(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int from = sibling_index();
    // The index is the final place, counted after removal: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == index) return;
    std::unique_ptr<game_object> self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
    if (scene_) scene_->note_reorder(*this);
}

void game_object::set_as_last_sibling() {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    set_sibling_index(static_cast<int>(siblings.size()) - 1);
}

std::string game_object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void game_object::set_active(bool active) {
    if (active_ == active) return;
    active_ = active;
    refresh_visibility();
}

void game_object::refresh_visibility() {
    if (!awake_) return;
    const bool parent_visible = parent_ ? parent_->visible_ : (scene_ && scene_->live());
    const bool now = active_ && parent_visible && !destroying_;
    if (now != visible_) {
        // Stored before the hooks and the children run, since each child reads its parent's
        // visible_.
        visible_ = now;
        if (scene_) scene_->note_change(*this);
        // Walked by index because a hook may add a component and reallocate the vector, which
        // would invalidate iterators.
        for (std::size_t i = 0; i < components_.size(); ++i) lifecycle::set_visible(*components_[i], now);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_visibility();
}

void game_object::attach(std::unique_ptr<component> c) {
    // Set before any hook runs, so object() works in on_created but not yet in the component's
    // constructor.
    c->object_ = this;
    components_.push_back(std::move(c));
    if (scene_) scene_->note_change(*this);
    if (awake_) {
        component& added = *components_.back();
        lifecycle::create(added);
        if (visible_) lifecycle::set_visible(added, true);
    }
}

void game_object::destroy() {
    if (destroying_) return;
    destroying_ = true;
    // It stays as it stands, visible, until it is freed at the frame's end.
    if (scene_) scene_->mark_for_destruction(this);
}

}  // namespace engine
