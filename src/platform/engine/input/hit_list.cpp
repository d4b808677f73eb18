#include "platform/engine/input/hit_list.h"

#include <algorithm>

#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/world_transform.h"

namespace engine::input {

bool world_sprite_contains(const game_object& o, const sprite_renderer& s, vec2 world_point) {
    affine2 back;
    if (!world_transform(o).invert(back)) return false;
    const vec2 p = back.apply(world_point);
    return p.x >= -s.size.x * 0.5f && p.x <= s.size.x * 0.5f && p.y >= -s.size.y * 0.5f &&
           p.y <= s.size.y * 0.5f;
}

void hit_list::on_object_changed(game_object& o) {
    interface_.changed(o);
    if (!o.is_interface) world_stale_ = true;
}

// A world object's place in the tree is its place in the drawing order among equal sorting orders.
void hit_list::on_object_reordered(game_object& o) {
    interface_.reordered(o);
    if (!o.is_interface || !world_.empty()) world_stale_ = true;
}

void hit_list::on_tree_replaced() {
    interface_.replaced();
    world_stale_ = true;
}

void hit_list::on_scene_shut_down() {
    interface_.shut_down();
    world_.clear();
    camera_.reset();
}

void hit_list::gather_world(scene& s) {
    if (!world_stale_) return;
    world_stale_ = false;
    world_.clear();
    camera_.reset();
    for (auto& root : s.roots()) collect_world(*root);
}

void hit_list::collect_world(game_object& o) {
    if (!o.visible()) return;
    if (!o.is_interface) {
        if (!camera_)
            if (auto* c = o.get_component<camera>(); c && c->visible()) camera_ = c;
        world_entry w{&o, nullptr, false, nullptr};
        bool target = false;
        for (auto& c : o.components()) {
            if (!c->visible()) continue;
            if (auto* shape = dynamic_cast<const pointer_shape*>(c.get()); shape && !w.shape) w.shape = shape;
            if (auto* sprite = dynamic_cast<const sprite_renderer*>(c.get()); sprite && !w.sprite)
                w.sprite = sprite;
            if (dynamic_cast<const physics::collider*>(c.get())) w.colliders = true;
            if (dynamic_cast<const ui::pointer_target*>(c.get())) target = true;
        }
        // Walls and floors have colliders too: only an object that wants the pointer takes it.
        if (w.shape || (target && (w.colliders || w.sprite))) world_.push_back(w);
    }
    for (auto& ch : o.children()) collect_world(*ch);
}

camera* hit_list::world_camera(scene& s) {
    gather_world(s);
    return camera_.get();
}

game_object* hit_list::hit_world(scene& s, vec2 at) {
    gather_world(s);
    const camera* view = camera_.get();
    if (!view || world_.empty()) return nullptr;
    const vec2 w = view->canvas_to_world(at);
    // Sorting orders are fields that change in play; the list is short, so order it per press, as
    // the renderer does each frame (stable: equal orders keep the tree order).
    std::vector<const world_entry*> order;
    order.reserve(world_.size());
    for (const world_entry& e : world_) order.push_back(&e);
    auto sorting = [](const world_entry* e) {
        const auto* s = e->object->get_component<sprite_renderer>();
        return s ? s->sorting_order : 0;
    };
    std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return sorting(a) < sorting(b); });
    // One query of the physics world answers for every collider under the point.
    std::vector<physics::collider*> touched;
    if (std::any_of(world_.begin(), world_.end(),
                    [](const world_entry& e) { return e.colliders && !e.shape; }))
        touched = physics::physics_world::of(s).colliders_at(w);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const world_entry& e = **it;
        bool on = false;
        if (e.shape)
            on = e.shape->contains_world_point(w);
        else if (e.colliders)
            on = std::any_of(touched.begin(), touched.end(),
                             [&](const physics::collider* c) { return &c->object() == e.object; });
        else
            on = world_sprite_contains(*e.object, *e.sprite, w);
        if (on) return e.object;
    }
    return nullptr;
}

}  // namespace engine::input
