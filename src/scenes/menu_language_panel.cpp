// The language panel: the six languages, each named in its own script, and the close control that
// stays hidden on the first run until a language is chosen.
#include "menu/language_panel.h"
#include "menu/localization_table.h"
#include "platform/engine/runtime.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

engine::game_object& build_language_panel(menu_context& menu) {
    Panel_Manager& manager = menu.manager;
    engine::game_object& panel = scene_kit::filled(menu.canvas, "language_panel_");
    panel.set_active(false);
    auto& languages = panel.add_component<language_panel>();
    auto& resources = engine::runtime::current().resources();
    languages.chose_sprite = resources.picture("UI/Language_button_chosen");
    languages.normal_sprite = resources.picture("UI/Language_button");

    engine::game_object& card = overlay_card(panel, {880, 1360});
    // As far from the left edge as the close button is from the right: a long title wraps between.
    engine::game_object& title = scene_kit::placed(card, "Title", {0.5f, 0}, {0, 110}, {540, 150});
    scene_kit::label(title, "UI.Language_Title", 58, scene_kit::ink).bold = true;

    engine::game_object& close = scene_kit::placed(card, "close_b", {1, 0}, {-90, 90}, {120, 120});
    scene_kit::image(close, "UI/Round_button");
    engine::game_object& close_icon = scene_kit::filled(close, "Icon", 26, 26, 26, 26);
    scene_kit::image(close_icon, "UI/Close").raycast_target = false;
    languages.close_b = &close;
    languages.button_close = &scene_kit::animated_button(close, [&manager] { manager.Back(); });

    for (int n = 0; n < localization_table::language_count; ++n) {
        engine::game_object& b =
            scene_kit::placed(card, "language_panel.New_Language_" + std::to_string(n), {0.5f, 0},
                              {0, 290 + 176 * static_cast<float>(n)}, {680, 150});
        languages.button_i.push_back(&scene_kit::image(b, "UI/Language_button"));
        scene_kit::animated_button(b, [&languages, n] { languages.New_Language(n); });
        auto& name = scene_kit::caption(b, "UI.Language_" + std::to_string(n), 54);
        name.wrap = false;
    }
    return panel;
}

}  // namespace game_scenes::menu_parts
