// "Mini_game_4", planet defence: the player's hero stands on a small planet with a gun; meteorites
// come from five launchers beyond the edges of the sky, gift meteorites from a sixth at each change
// of pace. A touch anywhere on the field turns the gun there and fires.
#include <array>
#include <cmath>
#include <string>

#include "minigames/bullet.h"
#include "minigames/click_game.h"
#include "minigames/game_5.h"
#include "minigames/gun.h"
#include "minigames/meteorite.h"
#include "minigames/planet.h"
#include "minigames/pool.h"
#include "platform/engine/physics/circle_collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_session.h"
#include "scenes/mini_game_world.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
constexpr float half_height = 8;
constexpr engine::vec2 planet_at{0, -5.2f};
constexpr int shot_layer = 3;
constexpr int meteorites_per_launcher = 4;
constexpr int bullets = 6;

struct launcher_place {
    engine::vec2 at;
    bool has_gift;  // one of its meteorites is a gift
};
constexpr std::array<launcher_place, 6> launchers{{{{-6.5f, 4.5f}, false},
                                                   {{-4.0f, 9.0f}, true},
                                                   {{0.0f, 9.6f}, false},
                                                   {{4.0f, 9.0f}, true},
                                                   {{6.5f, 4.5f}, false},
                                                   {{-2.0f, 9.6f}, true}}};  // the special one: gifts only

float degrees_towards(engine::vec2 from, engine::vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
}

engine::physics::rigid_body& free_body(engine::game_object& o) {
    auto& body = o.add_component<engine::physics::rigid_body>();
    body.set_gravity_scale(0);
    body.set_fixed_rotation(true);
    body.set_mass(1);  // an impulse of 5 is 5 units a second
    body.set_sleeping_allowed(false);
    return body;
}

void meteorite(engine::game_object& mass, const std::string& name, bool gift) {
    engine::game_object& o = mass.add_child(name);
    o.tag = gift ? "Gift" : "Bomb";
    o.set_active(false);
    engine::game_object& rock = o.add_child("rock");
    const std::string picture = gift ? "MiniGame/Meteorite_gift" : "MiniGame/Meteorite";
    world_kit::sprite(rock, picture, {1.5f, 0.9f}, 5);
    auto& a = rock.add_component<engine::animator>();
    a.states["Idle"] = world_kit::idle_state(picture);
    a.states["Boom"] = world_kit::boom_state("MiniGame/Boom", 2.0f, 0.4f);
    free_body(o);
    auto& c = o.add_component<engine::physics::circle_collider>();
    c.radius = 0.42f;
    c.offset = {0.3f, 0};  // the rock leads, its trail follows
    c.layer = world_kit::moving_layer;
    c.collides_with =
        engine::physics::layer_bit(world_kit::edge_layer) | engine::physics::layer_bit(shot_layer);
    o.add_component<Meteorite>().gift = gift;
}

Pool& launcher(engine::scene& scene, int k, engine::game_object& field) {
    const launcher_place& place = launchers[static_cast<std::size_t>(k)];
    engine::game_object& o = scene.create("resp_pool_" + std::to_string(k));
    o.position = {place.at.x, place.at.y, 0};
    o.rotation = degrees_towards(place.at, planet_at);
    engine::game_object& mass = o.add_child("obj_mass");
    const bool special = k == Game_5::special;
    const int count = special ? 2 : meteorites_per_launcher;
    for (int i = 0; i < count; ++i)
        meteorite(mass, "Meteorite_" + std::to_string(k) + "_" + std::to_string(i),
                  special || (place.has_gift && i == 2));
    auto& pool = o.add_component<Pool>();
    pool.obj_mass = mass;
    pool.new_parent = field;
    return pool;
}
}  // namespace

void build_planet_defence(engine::scene& scene, engine::game_object& canvas) {
    engine::camera& cam =
        world_kit::camera(scene, half_height, "MiniGame/Backdrop_space", {0.07f, 0.05f, 0.2f, 1});
    world_kit::death_area(scene, "Edge_left", {-9, 0}, {1, 40});
    world_kit::death_area(scene, "Edge_right", {9, 0}, {1, 40});
    world_kit::death_area(scene, "Edge_top", {0, 12.5f}, {20, 1});
    world_kit::death_area(scene, "Edge_bottom", {0, -10}, {20, 1});
    for (const char* name : {"Edge_left", "Edge_right", "Edge_top", "Edge_bottom"})
        for (auto& root : scene.roots())
            if (root->name() == name)
                root->get_component<engine::physics::collider>()->collides_with =
                    engine::physics::layer_bit(world_kit::moving_layer) |
                    engine::physics::layer_bit(shot_layer);

    engine::game_object& flying = scene.create("field");

    // The planet, its shields, the hero and the gun.
    engine::game_object& planet_o = scene.create("Planet");
    planet_o.tag = "Platform";
    planet_o.position = {planet_at.x, planet_at.y, 0};
    world_kit::sprite(planet_o, "MiniGame/Planet", {4.2f, 4.2f}, 1);
    auto& ring = planet_o.add_component<engine::physics::circle_collider>();
    ring.radius = 1.95f;
    ring.is_trigger = true;
    ring.layer = world_kit::edge_layer;
    ring.collides_with = engine::physics::layer_bit(world_kit::moving_layer);
    auto& shake = planet_o.add_component<engine::animator>();
    engine::animation_state hit;
    hit.duration = 0.35f;
    hit.curve = engine::easing::back_out;
    hit.position = {{planet_at.x + 0.3f, planet_at.y - 0.15f, 0}, {planet_at.x, planet_at.y, 0}};
    shake.states["Hit"] = hit;
    engine::animation_state boom = world_kit::boom_state("MiniGame/Boom", 1.8f, 0.6f);
    boom.opacity = {{1, 0.35f}};
    shake.states["Boom"] = boom;
    auto& planet = planet_o.add_component<Planet>();
    for (int i = 0; i < Planet::max_shields; ++i) {
        engine::game_object& s = planet_o.add_child("shield_" + std::to_string(i));
        const float size = 5.2f + 0.7f * static_cast<float>(i);
        world_kit::sprite(s, "MiniGame/Shield", {size, size}, 8).tint = {1, 1, 1, 0.75f};
        s.set_active(false);
        planet.shield[static_cast<std::size_t>(i)] = s;
    }

    engine::game_object& hero_o = scene.create("hero");
    hero_o.position = {1.45f, -3.25f, 0};
    auto& hero = world_kit::sprite(hero_o, "", {1.5f, 1.5f}, 3);

    engine::game_object& base = scene.create("Gun");
    base.position = {-0.2f, -2.9f, 0};
    world_kit::sprite(base, "MiniGame/Gun_base", {1.1f, 1.1f}, 4);
    engine::game_object& barrel = base.add_child("gun");
    barrel.rotation = 90;
    engine::game_object& barrel_picture = barrel.add_child("barrel");
    barrel_picture.position = {0.5f, 0, 0};
    world_kit::sprite(barrel_picture, "MiniGame/Gun", {1.4f, 0.7f}, 3);
    engine::game_object& muzzle = barrel.add_child("bull_pool");
    muzzle.position = {1.2f, 0, 0};
    engine::game_object& magazine = muzzle.add_child("obj_mass");
    for (int i = 0; i < bullets; ++i) {
        engine::game_object& b = magazine.add_child("Bullet_" + std::to_string(i));
        b.tag = "Arrow";
        b.set_active(false);
        world_kit::sprite(b, "MiniGame/Bullet", {0.6f, 0.3f}, 6);
        auto& body = free_body(b);
        body.set_continuous(true);
        auto& c = b.add_component<engine::physics::circle_collider>();
        c.radius = 0.16f;
        c.is_trigger = true;
        c.layer = shot_layer;
        c.collides_with = engine::physics::layer_bit(world_kit::moving_layer) |
                          engine::physics::layer_bit(world_kit::edge_layer);
        b.add_component<Bullet>();
    }
    auto& bullet_pool = muzzle.add_component<Pool>();
    bullet_pool.obj_mass = magazine;
    bullet_pool.new_parent = flying;

    engine::game_object& holder = scene.create("Game_5");
    auto& game = holder.add_component<Game_5>();
    game.hero = hero;
    for (int k = 0; k < 6; ++k) game.resp_pool[static_cast<std::size_t>(k)] = launcher(scene, k, flying);

    mini_game_session session = build_mini_game_session(canvas, {50, true});
    session.session.game_camera = &cam;
    engine::game_object& touch = scene_kit::filled(session.play_field, "Click_Game");
    touch.add_component<Click_Game>();
    auto& g = base.add_component<Gun>();
    g.gun = barrel;
    g.bull_pool = bullet_pool;
    g.cam = cam;
}

}  // namespace game_scenes
