// "Main": the menu scene. Its panels and its start-up list, which ends with EndStartGame.
#include "core/end_start_game.h"
#include "core/start_scene.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

void build_main_scene(engine::scene& scene) {
    engine::game_object& canvas = scene_kit::canvas(scene);
    scene_kit::image(canvas, "", engine::color::from_bytes(163, 145, 193));

    engine::game_object& main_panel = canvas.add_child("main_panel");
    engine::ui::stretch(main_panel);
    engine::game_object& title = main_panel.add_child("title_t");
    engine::ui::place(title, {0.5f, 0.2f}, {0, 0}, {900, 200});
    scene_kit::plain_text(title, "Zelk", 140).outline = true;

    engine::game_object& services = scene.create("Services");
    engine::game_object& end = services.add_child("EndStartGame");
    end.add_component<EndStartGame>();

    engine::game_object& start = scene.create("StartScene");
    auto& list = start.add_component<StartScene>();
    list.list_init = {&end};
}

}  // namespace game_scenes
