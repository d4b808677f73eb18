// "Mini_game_0" .. "Mini_game_7": one scene per mini-game. Each game's builder (scenes/mini_game_*.cpp)
// lays out its play field on the shared session of scenes/mini_game_session.cpp; every scene carries
// its banners and the rewarded ad of the doubled reward. A number whose game is not built yet gets a
// placeholder that says so and still runs the session.
#include <string>

#include "scenes/ad_components.h"
#include "scenes/game_scenes.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_session.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
void build_placeholder(engine::scene&, engine::game_object& canvas, int number) {
    scene_kit::image(canvas, "", engine::color::from_bytes(120, 180, 230));
    mini_game_session game = build_mini_game_session(canvas, {});
    engine::game_object& title = game.play_field.add_child("title_t");
    engine::ui::place(title, {0.5f, 0.3f}, {0, 0}, {900, 200});
    scene_kit::label(title, "MiniGame.Name_" + std::to_string(number), 90).outline = true;
}

// By mini-game number: 0 balloons, 1 tower jump, 2 random-course runner, 3 crossbow, 4 planet defence,
// 5 flapping course, 6 crate climb, 7 memory cards.
mini_game_builder builder_of(int number) {
    switch (number) {
        case 0:
            return build_balloons;
        case 1:
            return build_tower_jump;
        case 3:
            return build_crossbow;
        case 4:
            return build_planet_defence;
        case 7:
            return build_memory_cards;
        case 2:
            return build_runner_game;
        case 5:
            return build_flappy_game;
        case 6:
            return build_crates_game;
        default:
            return nullptr;
    }
}
}  // namespace

void build_mini_game_scene(engine::scene& scene, int number) {
    engine::game_object& canvas = scene_kit::canvas(scene);
    if (mini_game_builder build = builder_of(number))
        build(scene, canvas);
    else
        build_placeholder(scene, canvas, number);
    add_mini_game_ad_components(scene, canvas);
}

}  // namespace game_scenes
