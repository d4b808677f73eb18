// "Mini_game_0", balloons: fifteen balloons with the player's hero on them rise through a sky; a
// touch pops one. Waves 0 and 1 carry the gifts and bombs of the layout (levels/Mini_game_0.json),
// later waves roll for them.
#include <array>
#include <string>

#include "minigames/active_hero.h"
#include "minigames/ball.h"
#include "minigames/balloons_layout.h"
#include "minigames/game_1.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_refused.h"
#include "scenes/mini_game_session.h"
#include "scenes/mini_game_world.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
// Builds the balloon game's field from its layout. build_balloons gets the layout first, then sets
// up the camera, the clouds and the area at the top, and creates the balloons hidden. Each balloon
// has a hidden gift and bomb hanging below it, and its Ball component receives the three animators
// and the layout's starting flags; Game_1 holds the balls by index. The session is built last and
// is given the camera.
constexpr std::array<const char*, 6> colours{"red", "blue", "green", "yellow", "purple", "orange"};

void cargo(engine::game_object& ball, const std::string& name, const std::string& picture) {
    engine::game_object& o = ball.add_child(name);
    o.position = {0, -1.25f, 0};
    world_kit::sprite(o, picture, {0.95f, 0.95f}, 4);
    auto& a = o.add_component<engine::animator>();
    engine::animation_state sway = world_kit::idle_state();
    sway.duration = 1.2f;
    sway.loop = true;
    sway.curve = engine::easing::ease_in_out;
    // The state animates the whole position, so both ends repeat the height of -1.25; with 0 there
    // the cargo would swing up into the balloon.
    sway.position = {{-0.06f, -1.25f, 0}, {0.06f, -1.25f, 0}};
    a.states["Idle"] = sway;
    // The name decides the picture here: only an object called exactly "bomb" gets the explosion,
    // so renaming it changes what is shown.
    a.states["Boom"] = world_kit::boom_state(name == "bomb" ? "MiniGame/Boom" : "", 2.2f, 0.4f);
    o.set_active(false);
}

void balloon(engine::game_object& mass, int i, const balloons_layout& layout, Game_1& game) {
    const balloon_place& place = layout.balloons[static_cast<std::size_t>(i)];
    engine::game_object& o = mass.add_child("Ball_" + std::to_string(i));
    // All balloons share one launch height and differ only in x. Colours repeat every six: balloon
    // 7 takes 7 % 6 = 1, blue.
    o.position = {place.x, layout.launch_y, 0};
    const std::string picture =
        std::string("MiniGame/Balloon_") + colours[static_cast<std::size_t>(i) % colours.size()];
    world_kit::sprite(o, picture, {balloons_layout::balloon_width, 1.95f}, 2);
    auto& a = o.add_component<engine::animator>();
    a.states["Idle"] = world_kit::idle_state(picture);
    a.states["Boom"] = world_kit::boom_state("MiniGame/Balloon_pop", 1.5f, 0.35f);
    world_kit::free_body(o);  // moved by its own step, straight up
    // The mask holds the edge layer alone, not the balloons' own moving layer, so balloons rise
    // past each other without touching.
    world_kit::circle(o, 0.72f, false, world_kit::moving_layer,
                      engine::physics::layer_bit(world_kit::edge_layer))
        .offset = {0, 0.15f};
    cargo(o, "gift", "MiniGame/Gift");
    cargo(o, "bomb", "MiniGame/Bomb");
    engine::game_object& face = o.add_child("hero");
    face.position = {0, 0.15f, 0};
    world_kit::sprite(face, "", {0.95f, 0.95f}, 3);
    auto& b = o.add_component<Ball>();
    b.ball_a = a;
    // The animators are found by child index, so the gift must be added first and the bomb second,
    // both before the hero's face.
    b.gift_a = o.child(0)->get_component<engine::animator>();
    b.bomb_a = o.child(1)->get_component<engine::animator>();
    b.start_gift = place.gift;
    b.start_bomb = place.bomb;
    o.set_active(false);
    game.ball[static_cast<std::size_t>(i)] = b;
}

// What the scene draws: without one of them there is nothing to pop or nothing to see it on.
scene_pictures balloons_pictures(const balloons_layout&) {
    scene_pictures out{
        {"MiniGame/Backdrop_sky", "MiniGame/Balloon_pop", "MiniGame/Gift", "MiniGame/Bomb", "MiniGame/Boom"},
        {active_hero_id()}};
    // These names must match the ones drawn. A new colour is picked up here by itself, since
    // balloon() reads the same array, but the cloud count of 3 is repeated in build_balloons and
    // must change in both places.
    for (const char* c : colours) out.kept.push_back(std::string("MiniGame/Balloon_") + c);
    for (int i = 0; i < 3; ++i) out.kept.push_back("MiniGame/Cloud_" + std::to_string(i));
    return out;
}
}  // namespace

void build_balloons(engine::scene& scene, engine::game_object& canvas) {
    const auto layout =
        playable_layout(scene, canvas, "Mini_game_0", read_balloons_layout, balloons_pictures);
    // Without a layout nothing of the field or the session is built here.
    if (!layout) return;
    engine::camera& cam =
        world_kit::camera(scene, layout->view, "MiniGame/Backdrop_sky", {0.55f, 0.8f, 1, 1});
    for (int i = 0; i < 3; ++i) {
        engine::game_object& cloud = scene.create("Cloud_" + std::to_string(i));
        // The clouds step down from left to right, at (-2.5, 4.5), (0.1, 0.3) and (2.7, -3.9);
        // their order of -50 keeps them behind the balloons, which use 2 to 4.
        cloud.position = {-2.5f + 2.6f * static_cast<float>(i), 4.5f - 4.2f * static_cast<float>(i), 0};
        world_kit::sprite(cloud, "MiniGame/Cloud_" + std::to_string(i), {3.2f, 1.6f}, -50).tint = {1, 1, 1,
                                                                                                   0.85f};
    }
    world_kit::death_area(scene, "Top", {0, layout->top_y}, {20, 1});

    engine::game_object& holder = scene.create("Game_1");
    auto& game = holder.add_component<Game_1>();
    engine::game_object& mass = scene.create("mass_ball");
    game.mass_ball = mass;
    // Each index is used for both the layout's places and the game's balls, so both must hold at
    // least Game_1::balls entries.
    for (int i = 0; i < Game_1::balls; ++i) balloon(mass, i, *layout, game);

    mini_game_session session = build_mini_game_session(canvas, {50, false});
    session.session.game_camera = &cam;
}

}  // namespace game_scenes
