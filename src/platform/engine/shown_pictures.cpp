/*
 * Walks objects and components so that each can add the pictures it draws to a collector. Two of
 * the walks ask what is visible now; the third asks what a still hidden object would draw.
 */
#include "platform/engine/shown_pictures.h"

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace engine {

namespace {
void collect_visible(const game_object& obj, picture_collector& out) {
    // A hidden object ends the walk here, so its children are not looked at.
    if (!obj.visible()) return;
    for (const auto& c : obj.components())
        if (c->visible()) c->collect_shown_pictures(out);
    for (const auto& child : obj.children()) collect_visible(*child, out);
}
}  // namespace

// The root's own active flag is not tested, since it may still be closed; below it, inactive
// children are skipped with their subtrees.
void collect_pictures_if_shown(const game_object& root, picture_collector& out) {
    for (const auto& c : root.components()) c->collect_shown_pictures(out);
    for (const auto& child : root.children())
        if (child->active_self()) collect_pictures_if_shown(*child, out);
}

void collect_shown_pictures(const std::vector<component*>& components, picture_collector& out) {
    for (const component* c : components)
        if (c->visible()) c->collect_shown_pictures(out);
}

void collect_shown_pictures(const scene& s, picture_collector& out) {
    for (const auto& root : s.roots()) collect_visible(*root, out);
}

}  // namespace engine
