// "Mini_game_4", planet defence: the player's hero stands on a small planet with a gun; meteorites
// come from five launchers beyond the edges of the sky, gift meteorites from a sixth at each change
// of pace. A touch anywhere on the field turns the gun there and fires. Where the planet and the
// launchers stand, the edges and the pools' sizes are the layout (levels/Mini_game_4.json).
#include <algorithm>
#include <cmath>
#include <string>

#include "minigames/active_hero.h"
#include "minigames/bullet.h"
#include "minigames/click_game.h"
#include "minigames/game_5.h"
#include "minigames/gun.h"
#include "minigames/meteorite.h"
#include "minigames/planet.h"
#include "minigames/planet_layout.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_refused.h"
#include "scenes/mini_game_session.h"
#include "scenes/mini_game_world.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
namespace ph = engine::physics;
// Bullets have a layer of their own. Their mask leaves it out, so they do not hit each other, and
// a meteorite's mask leaves out moving_layer, so meteorites pass through one another.
constexpr int shot_layer = 3;
// Where the gun and the hero stand on the planet, from its centre.
constexpr engine::vec2 gun_on_planet{-0.2f, 2.3f};
// These are plain offsets added to the planet's position. The gun and the hero are scene roots,
// not children of the planet, so they do not follow its shake.
constexpr engine::vec2 hero_on_planet{1.45f, 1.95f};

// atan2 takes the signs of both differences, so it covers the full circle: from (6, 0) to the
// origin gives 180, and from (0, 8) gives -90. Two equal points give 0.
float degrees_towards(engine::vec2 from, engine::vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
}

void meteorite(engine::game_object& mass, const std::string& name, bool gift) {
    engine::game_object& o = mass.add_child(name);
    o.tag = gift ? "Gift" : "Bomb";
    o.set_active(false);
    // The picture and its animator are on a child, while body and collider stay on the parent. The
    // animation thus leaves the flying object's own transform to the physics.
    engine::game_object& rock = o.add_child("rock");
    const std::string picture = gift ? "MiniGame/Meteorite_gift" : "MiniGame/Meteorite";
    world_kit::sprite(rock, picture, {1.5f, 0.9f}, 5);
    auto& a = rock.add_component<engine::animator>();
    a.states["Idle"] = world_kit::idle_state(picture);
    a.states["Boom"] = world_kit::boom_state("MiniGame/Boom", 2.0f, 0.4f);
    world_kit::free_body(o);  // an impulse of 5 is 5 units a second
    // A solid circle, not a trigger. With the offset below it covers x from -0.12 to 0.72, the
    // front half of a picture that reaches 0.75.
    world_kit::circle(o, 0.42f, false, world_kit::moving_layer,
                      ph::layer_bit(world_kit::edge_layer) | ph::layer_bit(shot_layer))
        .offset = {0.3f, 0};  // the rock leads, its trail follows
    o.add_component<Meteorite>().gift = gift;
}

// A launcher turned toward the planet, so each meteorite flies along its own x axis.
Pool& launcher(engine::scene& scene, int k, const planet_launcher& place, bool all_gifts, engine::vec2 planet,
               engine::game_object& field) {
    engine::game_object& o = scene.create("resp_pool_" + std::to_string(k));
    o.position = {place.at.x, place.at.y, 0};
    // Meteorites start with the launcher's rotation, so this angle sets their line of flight.
    o.rotation = degrees_towards(place.at, planet);
    return world_kit::pool(
        o, field, place.meteorites, [&place, all_gifts, k](engine::game_object& mass, int i) {
            // `gifts` lists positions in the pool, counted from 0: with {2} the third meteorite is
            // a gift. Numbers beyond the pool's size match nothing.
            const bool gift =
                all_gifts || std::find(place.gifts.begin(), place.gifts.end(), i) != place.gifts.end();
            meteorite(mass, "Meteorite_" + std::to_string(k) + "_" + std::to_string(i), gift);
        });
}

void bullet(engine::game_object& magazine, int i) {
    engine::game_object& b = magazine.add_child("Bullet_" + std::to_string(i));
    b.tag = "Arrow";
    b.set_active(false);
    world_kit::sprite(b, "MiniGame/Bullet", {0.6f, 0.3f}, 6);
    // Tests the path between steps, so a small fast bullet does not skip over a meteorite.
    world_kit::free_body(b).set_continuous(true);
    world_kit::circle(b, 0.16f, true, shot_layer,
                      ph::layer_bit(world_kit::moving_layer) | ph::layer_bit(world_kit::edge_layer));
    b.add_component<Bullet>();
}

Planet& planet(engine::scene& scene, engine::vec2 at) {
    engine::game_object& o = scene.create("Planet");
    o.tag = "Platform";
    o.position = {at.x, at.y, 0};
    world_kit::sprite(o, "MiniGame/Planet",
                      {2 * planet_layout::planet_radius, 2 * planet_layout::planet_radius}, 1);
    world_kit::catch_area(o, 1.95f);
    auto& shake = o.add_component<engine::animator>();
    engine::animation_state hit;
    hit.duration = 0.35f;
    hit.curve = engine::easing::back_out;
    // A jolt to the right and down that ends exactly at `at`. The positions are absolute, so they
    // have to be rebuilt if the planet is ever placed elsewhere.
    hit.position = {{at.x + 0.3f, at.y - 0.15f, 0}, {at.x, at.y, 0}};
    shake.states["Hit"] = hit;
    engine::animation_state boom = world_kit::boom_state("MiniGame/Boom", 1.8f, 0.6f);
    boom.opacity = {{1, 0.35f}};
    shake.states["Boom"] = boom;
    auto& p = o.add_component<Planet>();
    for (int i = 0; i < Planet::max_shields; ++i) {
        engine::game_object& s = o.add_child("shield_" + std::to_string(i));
        // Each shield is 0.7 wider than the one before, 5.2, 5.9, 6.6 and so on, so several shown
        // at once appear as nested rings. As children they shake with the planet.
        const float size = 5.2f + 0.7f * static_cast<float>(i);
        world_kit::sprite(s, "MiniGame/Shield", {size, size}, 8).tint = {1, 1, 1, 0.75f};
        s.set_active(false);
        p.shield[static_cast<std::size_t>(i)] = s;
    }
    return p;
}

// The edges of the sky, each a band reaching past the others' ends; they take meteorites and bullets.
void edges(engine::scene& scene, const layout_field& e) {
    const std::uint16_t takes = ph::layer_bit(world_kit::moving_layer) | ph::layer_bit(shot_layer);
    // The extra 2 closes the corners: between -6 and 6 the band is 14 wide and reaches 1 past each
    // side line, while the side bands reach only half a unit past it.
    const float wide = e.right - e.left + 2, high = e.top - e.bottom + 2;
    const float mid_x = (e.left + e.right) / 2, mid_y = (e.bottom + e.top) / 2;
    world_kit::death_area(scene, "Edge_left", {e.left, mid_y}, {1, high}, takes);
    world_kit::death_area(scene, "Edge_right", {e.right, mid_y}, {1, high}, takes);
    world_kit::death_area(scene, "Edge_top", {mid_x, e.top}, {wide, 1}, takes);
    world_kit::death_area(scene, "Edge_bottom", {mid_x, e.bottom}, {wide, 1}, takes);
}

// The pictures are fixed, so the layout is not read. A new picture used by a builder here has to
// join the list.
scene_pictures planet_pictures(const planet_layout&) {
    return {
        {"MiniGame/Backdrop_space", "MiniGame/Planet", "MiniGame/Shield", "MiniGame/Gun_base", "MiniGame/Gun",
         "MiniGame/Bullet", "MiniGame/Meteorite", "MiniGame/Meteorite_gift", "MiniGame/Boom"},
        {active_hero_id()}};
}
}  // namespace

void build_planet_defence(engine::scene& scene, engine::game_object& canvas) {
    const auto layout = playable_layout(scene, canvas, "Mini_game_4", read_planet_layout, planet_pictures);
    if (!layout) return;
    engine::camera& cam =
        world_kit::camera(scene, layout->view, "MiniGame/Backdrop_space", {0.07f, 0.05f, 0.2f, 1});
    edges(scene, layout->edges);

    engine::game_object& flying = scene.create("field");
    const engine::vec2 at = layout->planet;
    planet(scene, at);

    engine::game_object& hero_o = scene.create("hero");
    hero_o.position = {at.x + hero_on_planet.x, at.y + hero_on_planet.y, 0};
    auto& hero = world_kit::sprite(hero_o, "", {1.5f, 1.5f}, 3);

    engine::game_object& base = scene.create("Gun");
    base.position = {at.x + gun_on_planet.x, at.y + gun_on_planet.y, 0};
    world_kit::sprite(base, "MiniGame/Gun_base", {1.1f, 1.1f}, 4);
    engine::game_object& barrel = base.add_child("gun");
    // The barrel's parts lie along its x axis, so 90 degrees makes the gun point straight up at
    // the start.
    barrel.rotation = 90;
    engine::game_object& barrel_picture = barrel.add_child("barrel");
    barrel_picture.position = {0.5f, 0, 0};
    world_kit::sprite(barrel_picture, "MiniGame/Gun", {1.4f, 0.7f}, 3);
    engine::game_object& muzzle = barrel.add_child("bull_pool");
    // This is the barrel's tip: the picture is 1.4 long and centred at 0.5, so it ends at 1.2.
    // Being a child of the barrel, the pool turns with it and bullets start in the aimed
    // direction.
    muzzle.position = {1.2f, 0, 0};
    // Bullets in flight belong to the field, so turning the gun again does not swing those already
    // fired.
    Pool& bullets = world_kit::pool(muzzle, flying, layout->bullets, bullet);

    engine::game_object& holder = scene.create("Game_5");
    auto& game = holder.add_component<Game_5>();
    game.hero = hero;
    // The ordinary launchers fill the slots from 0 upwards, and each takes its gifts from its own
    // list. The special one after the loop has its own slot and makes nothing but gifts.
    for (int k = 0; k < Game_5::launchers; ++k)
        game.resp_pool[static_cast<std::size_t>(k)] =
            launcher(scene, k, layout->launchers[static_cast<std::size_t>(k)], false, at, flying);
    game.resp_pool[Game_5::special] = launcher(scene, Game_5::special, layout->special, true, at, flying);

    mini_game_session session = build_mini_game_session(canvas, {50, true});
    session.session.game_camera = &cam;
    engine::game_object& touch = scene_kit::filled(session.play_field, "Click_Game");
    touch.add_component<Click_Game>();
    // The gun is added last because it needs the barrel, the bullets and the camera. It sits on
    // the base and is given the barrel separately, so the barrel can turn while the base stays
    // still.
    auto& g = base.add_component<Gun>();
    g.gun = barrel;
    g.bull_pool = bullets;
    g.cam = cam;
}

}  // namespace game_scenes
