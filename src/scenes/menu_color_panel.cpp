// The name-colour panel: twelve buttons, each showing the player's name in its colour.
#include <array>

#include "menu/color_name_panel.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
// White first: a new profile's white name finds its choice highlighted.
constexpr std::array<engine::color, Color_Name_Panel::choice_count> name_colors = {{
    {1, 1, 1, 1},
    {1, 0.92f, 0.25f, 1},
    {1, 0.64f, 0.2f, 1},
    {1, 0.36f, 0.36f, 1},
    {1, 0.52f, 0.8f, 1},
    {0.8f, 0.55f, 1, 1},
    {0.5f, 0.62f, 1, 1},
    {0.35f, 0.86f, 1, 1},
    {0.4f, 0.92f, 0.55f, 1},
    {0.78f, 1, 0.38f, 1},
    {1, 0.82f, 0.62f, 1},
    {0.76f, 0.78f, 0.84f, 1},
}};
constexpr int columns = 3;
}  // namespace

engine::game_object& build_color_name_panel(menu_context& menu) {
    engine::game_object& panel = full_screen_panel(menu, "color_name_panel", "UI.NameColor_Title");
    auto& colours = panel.add_component<Color_Name_Panel>();
    engine::game_object& hint = scene_kit::placed(panel, "Hint", {0.5f, 0}, {0, 370}, {960, 90});
    scene_kit::label(hint, "UI.NameColor_Hint", 42, scene_kit::ink);

    engine::game_object& mass = scene_kit::filled(panel, "mass", 40, 440, 40, 120);
    colours.mass = &mass;
    for (int i = 0; i < Color_Name_Panel::choice_count; ++i) {
        const float x = 166 + 334 * static_cast<float>(i % columns);
        const float y = 150 + 290 * static_cast<float>(i / columns);
        engine::game_object& b = scene_kit::placed(mass, "Color_Name_Panel.New_Color_" + std::to_string(i),
                                                   {0, 0}, {x, y}, {316, 250});
        scene_kit::image(b, "UI/Panel", Color_Name_Panel::normal_color);
        // The name text is the choice's first child: its colour is the colour chosen. It stands on a night
        // plate of its own, where every name colour reads; the choice's highlight shows around it.
        engine::game_object& name = scene_kit::filled(b, "name_mass", 22, 22, 22, 22);
        scene_kit::image(name, "UI/Panel_night").raycast_target = false;
        auto& t = scene_kit::plain_text(name, "", 46, name_colors[static_cast<std::size_t>(i)]);
        t.bold = t.outline = true;
        scene_kit::animated_button(b, [&colours, &t] { colours.New_Color(&t); });
    }
    return panel;
}

}  // namespace game_scenes::menu_parts
