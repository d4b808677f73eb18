// "Mini_game_0" .. "Mini_game_7": one scene per mini-game. The games themselves come with their own
// components; every one carries its banners and the rewarded ad of the doubled reward.
#include <string>

#include "scenes/ad_components.h"
#include "scenes/game_scenes.h"
#include "scenes/mini_game_session.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

void build_mini_game_scene(engine::scene& scene, int number) {
    engine::game_object& canvas = scene_kit::canvas(scene);
    scene_kit::image(canvas, "", engine::color::from_bytes(120, 180, 230));
    mini_game_session game = build_mini_game_session(canvas, {});
    engine::game_object& title = game.play_field.add_child("title_t");
    engine::ui::place(title, {0.5f, 0.3f}, {0, 0}, {900, 200});
    scene_kit::label(title, "MiniGame.Name_" + std::to_string(number), 90).outline = true;
    add_mini_game_ad_components(scene, canvas);
}

}  // namespace game_scenes
