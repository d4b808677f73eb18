// "Mini_game_1", tower jump: the player's hero hops up a tower of platforms, left or right by the two
// buttons; every row has a platform on one side and spikes on the other. Two identical pieces of the
// tower, 7.5 units wide, leapfrog sideways (Game_2). The tower is data: levels/Mini_game_1.json.
#include <string>

#include "minigames/game_2.h"
#include "minigames/game_camera.h"
#include "minigames/jumper.h"
#include "minigames/tower_data.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_refused.h"
#include "scenes/mini_game_session.h"
#include "scenes/mini_game_world.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
namespace ph = engine::physics;
constexpr float column = 0.5f;  // the sideways reach of a hop at the next row
constexpr float half_height = 8;

int residue(int c) {
    return ((c % 3) + 3) % 3;
}

ph::box_collider& box(engine::game_object& o, engine::vec2 size, engine::vec2 offset, bool trigger) {
    auto& b = o.add_component<ph::box_collider>();
    b.size = size;
    b.offset = offset;
    b.is_trigger = trigger;
    return b;
}

// A platform stands where the hero stands on it: a solid top under that point and a catch area
// reaching below it, so a hop from beneath is caught before it meets the solid part.
void platform(engine::game_object& piece, int row, int c, float y) {
    engine::game_object& o = piece.add_child("Platform_" + std::to_string(row) + "_" + std::to_string(c + 7));
    o.tag = "Platform";
    o.position = {column * static_cast<float>(c), y, 0};
    box(o, {0.4f, 1.0f}, {0, -0.3f}, true);
    box(o, {0.9f, 0.3f}, {0, -0.45f}, false).friction = 0.8f;
    engine::game_object& look = o.add_child("look");
    look.position = {0, -0.47f, 0};
    world_kit::sprite(look, "MiniGame/Platform_small", {1.0f, 0.5f}, 2);
}

void spikes(engine::game_object& piece, int row, int c, float y) {
    engine::game_object& o = piece.add_child("Spikes_" + std::to_string(row) + "_" + std::to_string(c + 7));
    o.tag = "Death";
    o.position = {column * static_cast<float>(c), y, 0};
    // Narrow and a little low: a hero on the platform beside it, or hopping past it, does not touch it.
    box(o, {0.3f, 0.3f}, {0, -0.55f}, false);
    engine::game_object& look = o.add_child("look");
    look.position = {0, -0.42f, 0};
    world_kit::sprite(look, "MiniGame/Spikes", {0.9f, 0.45f}, 2);
}

engine::game_object& piece(engine::scene& scene, const std::string& name, const tower_level& level) {
    engine::game_object& p = scene.create(name);
    for (std::size_t j = 0; j < level.rows.size(); ++j) {
        const float y = level.row_height * static_cast<float>(j);
        const int q = level.rows[j];
        const int wrong = j == 0 ? -1 : 3 - q - level.rows[j - 1];  // the residue of the other hop
        for (int c = -7; c <= 7; ++c) {
            if (residue(c) == q) platform(p, static_cast<int>(j), c, y);
            if (residue(c) == wrong) spikes(p, static_cast<int>(j), c, y);
        }
    }
    engine::game_object& top = p.add_child("Finish");
    top.tag = "Finish";
    top.position = {0, level.finish_height + 0.6f, 0};
    box(top, {Game_2::piece_width, 0.6f}, {0, 0}, false);
    for (int f = -1; f <= 1; ++f) {
        engine::game_object& flag = top.add_child("flag_" + std::to_string(f + 1));
        flag.position = {2.5f * static_cast<float>(f), 0.4f, 0};
        world_kit::sprite(flag, "MiniGame/Finish_flag", {1.0f, 1.5f}, 2);
    }
    return p;
}

engine::game_object& hop_button(engine::game_object& field, Jumper& jumper, bool to_left) {
    engine::game_object& b =
        scene_kit::placed(field, to_left ? "Jumper.Jump_true" : "Jumper.Jump_false",
                          {to_left ? 0.0f : 1.0f, 1}, {to_left ? 190.0f : -190.0f, -190}, {280, 280});
    scene_kit::image(b, "UI/Round_button");
    engine::game_object& icon = scene_kit::filled(b, "Icon", 60, 60, 60, 60);
    scene_kit::image(icon, to_left ? "UI/Arrow_left" : "UI/Arrow_right").raycast_target = false;
    scene_kit::button(b, [&jumper, to_left] { jumper.Jump(to_left); });
    return b;
}
}  // namespace

void build_tower_jump(engine::scene& scene, engine::game_object& canvas) {
    const tower_load loaded = load_tower("Mini_game_1");
    if (!loaded.level) {
        build_refused(scene, canvas, "Mini_game_1", refused_part::tower, loaded.problem);
        return;
    }
    const tower_level& level = *loaded.level;
    engine::camera& cam = world_kit::camera(scene, half_height, "", {0.62f, 0.82f, 0.98f, 1});
    for (int i = 0; i < 9; ++i) {
        engine::game_object& cloud = scene.create("Cloud_" + std::to_string(i));
        cloud.position = {i % 2 ? 2.6f : -2.4f, -2.0f + 6.0f * static_cast<float>(i), 0};
        world_kit::sprite(cloud, "MiniGame/Cloud_" + std::to_string(i % 3), {3.2f, 1.6f}, -50).tint = {
            1, 1, 1, 0.8f};
    }
    engine::game_object& floor = scene.create("Floor");
    floor.tag = "Death";
    floor.position = {0, -4, 0};
    box(floor, {4000, 1}, {0, 0}, false);

    engine::game_object& lv_1 = piece(scene, "lv_1", level);
    engine::game_object& lv_2 = piece(scene, "lv_2", level);
    lv_2.set_active(false);

    engine::game_object& hero_o = scene.create("Hero");
    hero_o.tag = "Player";
    hero_o.position = {level.start_pos[2].x, level.start_pos[2].y, 0};
    engine::game_object& portrait = hero_o.add_child("hero");
    world_kit::sprite(portrait, "", {1.2f, 1.2f}, 10);
    box(hero_o, {0.6f, 0.6f}, {0, 0}, false).friction = 0;
    auto& body = hero_o.add_component<ph::rigid_body>();
    body.set_fixed_rotation(true);
    body.set_sleeping_allowed(false);
    body.set_mass(1);  // the impulses are velocities
    auto& jumper = hero_o.add_component<Jumper>();

    engine::game_object& holder = scene.create("Game_2");
    auto& game = holder.add_component<Game_2>();
    game.hero = hero_o;
    game.start_pos = level.start_pos;
    game.lv_1 = lv_1;
    game.lv_2 = lv_2;

    auto& follow = cam.object().add_component<Game_camera>();
    follow.target = hero_o;
    follow.speed = 3;
    cam.position = {0, 1};

    mini_game_session session = build_mini_game_session(canvas, {50, false});
    session.session.game_camera = &cam;
    hop_button(session.play_field, jumper, true);
    hop_button(session.play_field, jumper, false);
}

}  // namespace game_scenes
