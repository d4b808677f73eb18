// The connectivity check of the menu and its no-connection panel, drawn over every other panel: while
// it shows, the menu takes no taps.
#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"
#include "services/check_connect.h"

namespace game_scenes {

engine::game_object& build_connection_check(engine::game_object& canvas) {
    engine::game_object& holder = scene_kit::filled(canvas, "Check_connect");
    auto& check = holder.add_component<Check_connect>();

    engine::game_object& panel = scene_kit::filled(holder, "no_connect_panel");
    panel.set_active(false);
    scene_kit::image(panel, "", scene_kit::dim);
    engine::game_object& card = scene_kit::placed(panel, "no_connect_card", {0.5f, 0.5f}, {0, 0}, {900, 700});
    scene_kit::image(card, "UI/Panel");
    engine::game_object& title =
        scene_kit::placed(card, "no_connect_title_t", {0.5f, 0}, {0, 130}, {820, 140});
    scene_kit::label(title, "UI.NoConnect_Title", 70, scene_kit::ink).bold = true;
    engine::game_object& text = scene_kit::placed(card, "no_connect_text_t", {0.5f, 0}, {0, 400}, {800, 360});
    scene_kit::label(text, "UI.NoConnect_Text", 46, scene_kit::ink);

    check.no_connect_panel = &panel;
    return holder;
}

}  // namespace game_scenes
