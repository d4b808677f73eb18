#include "platform/engine/input/hit_list.h"

#include <algorithm>

#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"

namespace engine::input {

namespace {
constexpr rect whole_canvas{0, 0, ui::canvas_width, ui::canvas_height};

rect overlap(const rect& a, const rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool upright(const affine2& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
}

}  // namespace

bool world_sprite_contains(const game_object& o, const sprite_renderer& s, vec2 world_point) {
    affine2 back;
    if (!world_transform(o).invert(back)) return false;
    const vec2 p = back.apply(world_point);
    return p.x >= -s.size.x * 0.5f && p.x <= s.size.x * 0.5f && p.y >= -s.size.y * 0.5f &&
           p.y <= s.size.y * 0.5f;
}

void hit_list::refresh(scene& s) {
    if (built_revision_ == s.revision()) return;
    built_revision_ = s.revision();
    ++rebuilds_;
    entries_.clear();
    takers_.clear();
    images_.clear();
    world_.clear();
    camera_.reset();
    for (auto& root : s.roots()) collect(*root, -1, -1);
}

void hit_list::collect(game_object& o, int parent, int clip) {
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
        // An interface child of a world object stands on the canvas itself.
        for (auto& ch : o.children()) collect(*ch, -1, clip);
        return;
    }

    const int index = static_cast<int>(entries_.size());
    entry e;
    e.object = &o;
    e.parent = parent;
    e.clip = clip;
    e.images_begin = static_cast<std::uint32_t>(images_.size());
    bool scrolls = false;
    // One look at each component: this runs for every shown object whenever the tree changes.
    for (auto& c : o.components()) {
        const component* k = c.get();
        if (!k->visible()) continue;
        if (auto* img = dynamic_cast<const ui::image*>(k)) {
            images_.push_back(img);
        } else if (dynamic_cast<const ui::button*>(k) || dynamic_cast<const ui::input_field*>(k) ||
                   dynamic_cast<const ui::pointer_target*>(k)) {
            e.always = true;
        } else if (dynamic_cast<const ui::scroll_rect*>(k)) {
            e.always = scrolls = true;
        } else if (auto* slider = dynamic_cast<const ui::slider*>(k); slider && !e.slider) {
            e.slider = slider;
        }
    }
    e.images_end = static_cast<std::uint32_t>(images_.size());
    if (e.always || e.slider || e.images_end > e.images_begin) takers_.push_back(index);
    entries_.push_back(e);
    for (auto& ch : o.children()) collect(*ch, index, scrolls ? index : clip);
}

// Raycast and interactable flags are plain fields the game flips at will, so they are read per press.
bool hit_list::takes_now(const entry& e) const {
    if (e.always || (e.slider && e.slider->interactable)) return true;
    for (std::uint32_t i = e.images_begin; i < e.images_end; ++i)
        if (images_[i]->raycast_target) return true;
    return false;
}

ui::placement hit_list::place(const entry& e) {
    if (e.parent < 0) return ui::place_in(*e.object, whole_canvas, affine2{});
    const ui::placement& up = placed(e.parent);
    return ui::place_in(*e.object, up.local, up.to_canvas);
}

// ui::covers(place(e), at), without the matrices for the common case of an upright object of its own
// size under upright parents: the same sums, in the same order, on the rectangle and the offset alone.
bool hit_list::lies_under(const entry& e, vec2 at) {
    const game_object& o = *e.object;
    const ui::placement* up = e.parent < 0 ? nullptr : &placed(e.parent);
    const affine2 none{};
    const affine2& above = up ? up->to_canvas : none;
    if (!upright(above) || o.rotation != 0 || !(o.scale == vec2{1, 1})) return ui::covers(place(e), at);
    const rect local = ui::rect_within(o, up ? up->local : whole_canvas);
    const vec2 pivot{local.x + o.layout.pivot.x * local.w, local.y + o.layout.pivot.y * local.h};
    const vec2 offset = (pivot + vec2{o.position.x, o.position.y}) - pivot;
    return local.contains({at.x - (offset.x + above.tx), at.y - (offset.y + above.ty)});
}

// Kept for the rest of the press: its children need it too.
const ui::placement& hit_list::placed(int index) {
    entry& e = entries_[static_cast<std::size_t>(index)];
    if (e.stamp != stamp_) {
        e.placed = place(e);
        e.stamp = stamp_;
    }
    return e.placed;
}

// The part of the canvas where an entry can be touched: inside every scroll list above it.
rect hit_list::clip_of(int index) {
    const int list = entries_[static_cast<std::size_t>(index)].clip;
    if (list < 0) return whole_canvas;
    entry& l = entries_[static_cast<std::size_t>(list)];
    if (l.clip_stamp != stamp_) {
        l.inner_clip = overlap(clip_of(list), ui::bounds(placed(list)));
        l.clip_stamp = stamp_;
    }
    return l.inner_clip;
}

game_object* hit_list::hit_interface(scene& s, vec2 at) {
    refresh(s);
    ++stamp_;
    // Drawing order puts later entries on top: the first one found from the end wins.
    for (auto it = takers_.rbegin(); it != takers_.rend(); ++it) {
        // The place first: most entries are elsewhere, and their components need not be read at all.
        // A parent's placement is kept for its children; the entry's own is not kept unless a child
        // asked for it already.
        const entry& e = entries_[static_cast<std::size_t>(*it)];
        if (!(e.stamp == stamp_ ? ui::covers(e.placed, at) : lies_under(e, at))) continue;
        if (takes_now(e) && clip_of(*it).contains(at)) return e.object;
    }
    return nullptr;
}

camera* hit_list::world_camera(scene& s) {
    refresh(s);
    return camera_.get();
}

game_object* hit_list::hit_world(scene& s, vec2 at) {
    refresh(s);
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
