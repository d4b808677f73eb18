#include "scenes/mini_game_world.h"

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/runtime.h"

namespace world_kit {

namespace {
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
    s.scale = {{1, 1}, {1, 1}};
    s.opacity = {{1, 1}};
    if (auto p = picture_of(picture)) s.frames = {p};
    return s;
}

engine::animation_state boom_state(const std::string& picture, float grow, float seconds) {
    engine::animation_state s;
    s.duration = seconds;
    s.scale = {{1, 1}, {grow, grow}};
    s.opacity = {{1, 0}};
    if (auto p = picture_of(picture)) s.frames = {p};
    return s;
}

engine::game_object& death_area(engine::scene& scene, const std::string& name, engine::vec2 centre,
                                engine::vec2 size) {
    engine::game_object& o = scene.create(name);
    o.tag = "Death";
    o.position = {centre.x, centre.y, 0};
    auto& box = o.add_component<engine::physics::box_collider>();
    box.size = size;
    box.is_trigger = true;
    box.layer = edge_layer;
    box.collides_with = engine::physics::layer_bit(moving_layer);
    return o;
}

}  // namespace world_kit
