/*
 * Creates or equips world objects for the mini-game builders. Most helpers add one component, set
 * it up and return a reference, so the caller can still adjust it, such as the tint of a sprite.
 * Pictures all pass through one lookup that accepts an empty path, and the trigger areas share a
 * layer that by default meets only what moves.
 */
#include "scenes/mini_game_world.h"

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/runtime.h"

namespace world_kit {

namespace {
// An empty path gives an empty reference without asking the resources, so an object can be
// authored without a picture and get one later.
engine::sprite_ref picture_of(const std::string& path) {
    return path.empty() ? engine::sprite_ref{} : engine::runtime::current().resources().picture(path);
}
}  // namespace

engine::camera& camera(engine::scene& scene, float half_height, const std::string& backdrop,
                       engine::color background) {
    engine::game_object& o = scene.create("Main Camera");
    auto& cam = o.add_component<engine::camera>();
    cam.half_height = half_height;
    cam.background = background;
    if (!backdrop.empty()) {
        engine::game_object& b = scene.create("Backdrop");
        // The backdrop is sized for a 9:16 view: a half height of 8 gives 9 by 16 units. A wider
        // view shows the background colour at the sides. Order -100 keeps it behind sprites of
        // higher order.
        sprite(b, backdrop, {half_height * 2 * 9.0f / 16.0f, half_height * 2}, -100);
    }
    return cam;
}

engine::sprite_renderer& sprite(engine::game_object& object, const std::string& picture, engine::vec2 size,
                                int order) {
    auto& s = object.add_component<engine::sprite_renderer>();
    s.picture = picture_of(picture);
    s.size = size;
    s.sorting_order = order;
    return s;
}

engine::animation_state idle_state(const std::string& picture) {
    engine::animation_state s;
    s.duration = 0.01f;
    // Scale and opacity are set although they do not change, because boom_state leaves the object
    // swollen and transparent; these values undo that.
    s.scale = {{1, 1}, {1, 1}};
    s.opacity = {{1, 1}};
    if (auto p = picture_of(picture)) s.frames = {p};
    return s;
}

engine::animation_state boom_state(const std::string& picture, float grow, float seconds) {
    engine::animation_state s;
    s.duration = seconds;
    // With the defaults the scale runs from 1 to 1.6 while the opacity falls from 1 to 0, both
    // over 0.35 seconds.
    s.scale = {{1, 1}, {grow, grow}};
    s.opacity = {{1, 0}};
    if (auto p = picture_of(picture)) s.frames = {p};
    return s;
}

engine::game_object& death_area(engine::scene& scene, const std::string& name, engine::vec2 centre,
                                engine::vec2 size, std::uint16_t takes) {
    engine::game_object& o = scene.create(name);
    o.tag = "Death";
    o.position = {centre.x, centre.y, 0};
    auto& box = o.add_component<engine::physics::box_collider>();
    box.size = size;
    box.is_trigger = true;
    box.layer = edge_layer;
    // `takes` is a mask of layer bits, while `layer` is a plain layer number; a mask has to be
    // built with layer_bit.
    box.collides_with = takes;
    return o;
}

engine::physics::rigid_body& free_body(engine::game_object& object) {
    auto& body = object.add_component<engine::physics::rigid_body>();
    body.set_gravity_scale(0);
    body.set_fixed_rotation(true);
    body.set_mass(1);
    body.set_sleeping_allowed(false);
    return body;
}

engine::physics::circle_collider& circle(engine::game_object& object, float radius, bool trigger, int layer,
                                         std::uint16_t meets) {
    auto& c = object.add_component<engine::physics::circle_collider>();
    c.radius = radius;
    c.is_trigger = trigger;
    c.layer = layer;
    c.collides_with = meets;
    return c;
}

engine::physics::circle_collider& catch_area(engine::game_object& object, float radius) {
    return circle(object, radius, true, edge_layer, engine::physics::layer_bit(moving_layer));
}

Pool& pool(engine::game_object& holder, engine::game_object& lend_to, int count,
           const std::function<void(engine::game_object& container, int i)>& make) {
    engine::game_object& mass = holder.add_child("obj_mass");
    // The items are made before the Pool component is added, so the container is already full when
    // the pool first sees it. `make` has to put each item under the container itself; a count of 0
    // leaves it empty.
    for (int i = 0; i < count; ++i) make(mass, i);
    auto& p = holder.add_component<Pool>();
    p.obj_mass = mass;
    p.new_parent = lend_to;
    return p;
}

}  // namespace world_kit
