/*
 * Answers the pointer's questions by joining each scene's hit_list with checks on an object's own
 * components. A press goes through hit, which asks the interface before the world in each scene;
 * receiver and scroll_owner then climb from the object found to choose who gets the events. While
 * the press lasts, lies_on tells whether the point is still over an object. The interface index
 * calls takes_pointer back for candidates whose image or slider flags must be read at that moment.
 */
#include "platform/engine/input/hit_test.h"

#include <algorithm>

#include "platform/engine/input/hit_list.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"

namespace engine::input {

namespace {
template <typename T>
const T* shown(const game_object& o) {
    const T* c = o.get_component<T>();
    return c && c->visible() ? c : nullptr;
}

// Images are left out: one can stop a press, yet receiver climbs past it to a button or list
// above.
bool reacts(const game_object& o) {
    const auto* slider = shown<ui::slider>(o);
    return shown<ui::button>(o) || shown<ui::input_field>(o) || shown<ui::scroll_rect>(o) ||
           shown<ui::pointer_target>(o) || (slider && slider->interactable);
}

bool has_collider(const game_object& o) {
    for (auto& c : o.components())
        if (c->visible() && dynamic_cast<const physics::collider*>(c.get())) return true;
    return false;
}

game_object* hit_scene(scene& s, vec2 at) {
    hit_list& list = s.extension<hit_list>();
    if (game_object* o = list.hit_interface(s, at)) return o;
    return list.hit_world(s, at);
}
}  // namespace

game_object* hit(runtime& rt, vec2 at) {
    if (game_object* o = hit_scene(rt.scenes().kept(), at)) return o;
    // Reached only when the kept scene had no hit, so even a world object there comes before the
    // current scene's interface.
    if (scene* current = rt.scenes().current()) return hit_scene(*current, at);
    return nullptr;
}

bool takes_pointer(const game_object& o) {
    if (!o.visible()) return false;
    if (o.is_interface) {
        if (reacts(o)) return true;
        for (auto& c : o.components())
            if (auto* img = dynamic_cast<const ui::image*>(c.get());
                img && img->visible() && img->raycast_target)
                return true;
        return false;
    }
    // The two may come from different components in either order, so both are gathered over the
    // whole loop.
    bool target = false, outline = false;
    for (auto& c : o.components()) {
        if (!c->visible()) continue;
        if (dynamic_cast<const pointer_shape*>(c.get())) return true;
        target = target || dynamic_cast<const ui::pointer_target*>(c.get());
        outline = outline || dynamic_cast<const sprite_renderer*>(c.get()) ||
                  dynamic_cast<const physics::collider*>(c.get());
    }
    return target && outline;
}

bool lies_on(const game_object& o, vec2 at) {
    if (o.is_interface) return ui::covers(ui::placement_of(o), at);
    scene* s = o.owner();
    if (!s) return false;
    const camera* cam = s->extension<hit_list>().world_camera(*s);
    if (!cam) return false;
    const vec2 w = cam->canvas_to_world(at);
    // Same precedence as hit_list::hit_world: the first visible shape decides alone, even on a
    // miss; colliders come next, and sprites count only when there are neither.
    for (auto& c : o.components()) {
        if (!c->visible()) continue;
        if (auto* shape = dynamic_cast<const pointer_shape*>(c.get())) return shape->contains_world_point(w);
    }
    if (has_collider(o)) {
        const auto under = physics::physics_world::of(*s).colliders_at(w);
        // The query answers for the whole physics world, so keep only colliders belonging to this
        // object.
        return std::any_of(under.begin(), under.end(),
                           [&](const physics::collider* c) { return &c->object() == &o; });
    }
    for (auto& c : o.components())
        if (auto* sprite = dynamic_cast<const sprite_renderer*>(c.get()); sprite && sprite->visible())
            if (world_sprite_contains(o, *sprite, w)) return true;
    return false;
}

game_object* receiver(game_object& hit) {
    for (game_object* o = &hit; o; o = o->parent())
        if (reacts(*o)) return o;
    // Nothing up the chain reacts, as with a lone raycast image: the hit object gets the events
    // itself.
    return &hit;
}

game_object* scroll_owner(game_object& from) {
    for (game_object* o = &from; o; o = o->parent())
        if (shown<ui::scroll_rect>(*o)) return o;
    return nullptr;
}

}  // namespace engine::input
