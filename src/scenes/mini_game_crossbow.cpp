// "Mini_game_3", crossbow: a round target with the player's hero turns in the sky; gifts and bombs
// appear at its top and ride round with it; the crossbow below shoots straight up when drawn fully.
#include <array>
#include <string>

#include "minigames/arrow.h"
#include "minigames/click_game.h"
#include "minigames/crossbow.h"
#include "minigames/game_4.h"
#include "minigames/gift_bomb_obj.h"
#include "minigames/pool.h"
#include "minigames/target.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/circle_collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_session.h"
#include "scenes/mini_game_world.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
constexpr float half_height = 8;
constexpr engine::vec2 target_at{0, 2.2f};
constexpr float target_size = 4.6f;
constexpr float rim = 1.95f;  // where the items ride, beyond the face the arrows stick in
constexpr int items_per_pool = 8;
constexpr int arrows = 6;
constexpr int item_layer = 3;

struct item_kind {
    const char* picture;
    int score;
};
constexpr std::array<item_kind, 3> gifts{
    {{"MiniGame/Gift", 3}, {"MiniGame/Gift_blue", 4}, {"MiniGame/Gift_green", 5}}};
constexpr item_kind bomb{"MiniGame/Bomb", -5};

engine::physics::rigid_body& free_body(engine::game_object& o) {
    auto& body = o.add_component<engine::physics::rigid_body>();
    body.set_gravity_scale(0);
    body.set_fixed_rotation(true);
    body.set_mass(1);
    body.set_sleeping_allowed(false);
    return body;
}

Pool& item_pool(engine::scene& scene, const std::string& name, bool gift, engine::game_object& target) {
    engine::game_object& o = scene.create(name);
    o.position = {target_at.x, target_at.y + rim, 0};  // the target's top
    engine::game_object& mass = o.add_child("obj_mass");
    for (int i = 0; i < items_per_pool; ++i) {
        const item_kind& kind = gift ? gifts[static_cast<std::size_t>(i) % gifts.size()] : bomb;
        engine::game_object& item = mass.add_child((gift ? "Gift_" : "Bomb_") + std::to_string(i));
        item.tag = gift ? "Gift" : "Bomb";
        item.set_active(false);
        world_kit::sprite(item, kind.picture, {0.9f, 0.9f}, 6);
        auto& a = item.add_component<engine::animator>();
        engine::animation_state add = world_kit::idle_state(kind.picture);  // back from a burst
        add.duration = 0.25f;
        add.curve = engine::easing::back_out;
        add.scale = {{0.2f, 0.2f}, {1, 1}};
        a.states["Add"] = add;
        a.states["Boom"] = world_kit::boom_state(gift ? "" : "MiniGame/Boom", 2.0f, 0.35f);
        free_body(item);
        auto& c = item.add_component<engine::physics::circle_collider>();
        c.radius = 0.42f;
        c.is_trigger = true;
        c.layer = item_layer;
        c.collides_with =
            engine::physics::layer_bit(world_kit::moving_layer) | engine::physics::layer_bit(item_layer);
        item.add_component<Gift_Bomb_obj>().score = kind.score;
    }
    auto& pool = o.add_component<Pool>();
    pool.obj_mass = mass;
    pool.new_parent = target;
    return pool;
}
}  // namespace

void build_crossbow(engine::scene& scene, engine::game_object& canvas) {
    engine::camera& cam = world_kit::camera(scene, half_height, "MiniGame/Backdrop_sky", {0.55f, 0.8f, 1, 1});
    for (int i = 0; i < 2; ++i) {
        engine::game_object& cloud = scene.create("Cloud_" + std::to_string(i));
        cloud.position = {-2.2f + 4.4f * static_cast<float>(i), 6.3f - 3.0f * static_cast<float>(i), 0};
        world_kit::sprite(cloud, "MiniGame/Cloud_" + std::to_string(i + 1), {3.0f, 1.5f}, -50).tint = {
            1, 1, 1, 0.8f};
    }
    world_kit::death_area(scene, "Top", {0, half_height + 2}, {20, 1});

    engine::game_object& field = scene.create("field");

    engine::game_object& target_o = scene.create("Target");
    target_o.tag = "Target";
    target_o.position = {target_at.x, target_at.y, 0};
    engine::game_object& face = target_o.add_child("hero");
    world_kit::sprite(face, "", {1.6f, 1.6f}, 2);
    world_kit::sprite(target_o, "MiniGame/Target", {target_size, target_size}, 1);
    auto& disc = target_o.add_component<engine::physics::circle_collider>();
    disc.radius = 1.5f;
    disc.is_trigger = true;
    disc.layer = world_kit::edge_layer;
    disc.collides_with = engine::physics::layer_bit(world_kit::moving_layer);
    auto& wobble = target_o.add_component<engine::animator>();
    engine::animation_state hit;
    hit.duration = 0.25f;
    hit.curve = engine::easing::back_out;
    hit.scale = {{1.08f, 1.08f}, {1, 1}};
    wobble.states["Hit"] = hit;
    auto& target = target_o.add_component<Target>();

    engine::game_object& bow_o = scene.create("Crossbow");
    bow_o.position = {0, -5.6f, 0};
    world_kit::sprite(bow_o, "MiniGame/Crossbow", {2.6f, 2.6f}, 5);
    auto& bow_a = bow_o.add_component<engine::animator>();
    bow_a.states["Idle"] = world_kit::idle_state("MiniGame/Crossbow");
    bow_a.states["Prep"] = world_kit::idle_state("MiniGame/Crossbow_drawn");
    engine::animation_state shot = world_kit::idle_state("MiniGame/Crossbow");
    shot.duration = 0.2f;
    shot.curve = engine::easing::back_out;
    shot.position = {{0, -5.85f, 0}, {0, -5.6f, 0}};
    bow_a.states["Shot"] = shot;
    engine::game_object& quiver = bow_o.add_child("arrows_pool");
    quiver.position = {0, 0.6f, 0};
    engine::game_object& quiver_mass = quiver.add_child("obj_mass");
    for (int i = 0; i < arrows; ++i) {
        engine::game_object& a = quiver_mass.add_child("Arrow_" + std::to_string(i));
        a.tag = "Arrow";
        a.set_active(false);
        world_kit::sprite(a, "MiniGame/Arrow", {0.4f, 1.6f}, 4);
        auto& anim = a.add_component<engine::animator>();
        anim.states["Idle"] = world_kit::idle_state("MiniGame/Arrow");
        engine::animation_state broken = world_kit::boom_state("MiniGame/Arrow_broken", 1.1f, 0.4f);
        anim.states["Hit"] = broken;
        free_body(a).set_continuous(true);
        auto& c = a.add_component<engine::physics::box_collider>();
        c.size = {0.2f, 0.5f};
        c.offset = {0, 0.55f};  // the head
        c.is_trigger = true;
        c.layer = world_kit::moving_layer;
        c.collides_with = engine::physics::layer_bit(world_kit::edge_layer) |
                          engine::physics::layer_bit(item_layer) |
                          engine::physics::layer_bit(world_kit::moving_layer);
        a.add_component<Arrow>();
    }
    auto& quiver_pool = quiver.add_component<Pool>();
    quiver_pool.obj_mass = quiver_mass;
    quiver_pool.new_parent = field;
    auto& bow = bow_o.add_component<Crossbow>();
    bow.arrows_pool = quiver_pool;

    engine::game_object& holder = scene.create("Game_4");
    auto& game = holder.add_component<Game_4>();
    game.target = target;
    game.crossbow = bow;
    game.gift_pool = item_pool(scene, "gift_pool", true, target_o);
    game.bomb_pool = item_pool(scene, "bomb_pool", false, target_o);

    mini_game_session session = build_mini_game_session(canvas, {50, false});
    session.session.game_camera = &cam;
    engine::game_object& touch = scene_kit::filled(session.play_field, "Click_Game");
    touch.add_component<Click_Game>();
}

}  // namespace game_scenes
