// "Mini_game_6": the crate climb. Each release puts a crate under the hero; the stack carries it over
// the walls, and breaks on them.
#include "minigames/box.h"
#include "minigames/hero_box.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/runtime.h"
#include "platform/engine/sprite_renderer.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_course.h"

namespace game_scenes {

namespace {
// Shared by the hero and the crates, so a stack and its rider fall at the same rate.
constexpr float crate_gravity = 3.0f;

void build_crate(engine::game_object& o) {
    o.tag = "Box";
    auto& s = o.add_component<engine::sprite_renderer>();
    s.picture = engine::runtime::current().resources().picture("MiniGame/Crate");
    s.size = {1.0f, 1.0f};
    s.sorting_order = 5;
    auto& c = o.add_component<engine::physics::box_collider>();
    // Slightly narrower than the picture, leaving 0.01 free on each side, so crates do not scrape
    // against what stands flush beside them.
    c.size = {0.98f, 1.0f};
    c.friction = 0;
    auto& body = o.add_component<engine::physics::rigid_body>();
    body.set_fixed_rotation(true);
    body.set_gravity_scale(crate_gravity);
    o.add_component<Box>();
}
}  // namespace

void build_crates_game(engine::scene& scene, engine::game_object& canvas) {
    course_look look;
    look.world_y = -4.0f;
    look.gravity_scale = crate_gravity;
    auto built = build_course_scene(scene, canvas, "Mini_game_6", course_controller::HeroBox, look);
    // The refusal scene is already complete at this point, and there is no hero to put a
    // controller on.
    if (!built) return;
    auto& climber = built->hero.add_component<HeroBox>();
    // The builder function itself is handed over under a name, and the crates are given the same
    // world the hero lives in.
    climber.box.emplace("Crate", build_crate);
    climber.crates = &built->world;
    add_hero_juice(*built, climber);
}

}  // namespace game_scenes
