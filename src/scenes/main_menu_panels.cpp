// The menu's panels. For now: the plain lilac main panel with the game's title.
#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

void build_menu_panels(engine::scene&, engine::game_object& canvas, start_up_entries&) {
    scene_kit::image(canvas, "", engine::color::from_bytes(163, 145, 193));
    engine::game_object& main_panel = canvas.add_child("main_panel");
    engine::ui::stretch(main_panel);
    engine::game_object& title = main_panel.add_child("title_t");
    engine::ui::place(title, {0.5f, 0.2f}, {0, 0}, {900, 200});
    scene_kit::plain_text(title, "Zelk", 140).outline = true;
}

}  // namespace game_scenes
