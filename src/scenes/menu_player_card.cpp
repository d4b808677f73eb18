// The player card: badge, name, the six statistics, and the ways to change the name and its colour.
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
constexpr const char* stat_keys[] = {"UI.Stat_Chests", "UI.Stat_Ads",    "UI.Stat_Coins",
                                     "UI.Stat_Games",  "UI.Stat_Levels", "UI.Stat_Heroes"};
}  // namespace

engine::game_object& build_player_card(menu_context& menu) {
    Panel_Manager& manager = menu.manager;
    Statistics_panel& statistics = menu.statistics;
    engine::game_object& panel = full_screen_panel(menu, "statistics_panel", "UI.Stats_Title");

    engine::game_object& card = scene_kit::filled(panel, "Card", 60, 300, 60, 110);
    scene_kit::image(card, "UI/Panel_dark", {1, 1, 1, 0.9f}).raycast_target = false;

    engine::game_object& badge = scene_kit::placed(card, "icon_stats", {0.5f, 0}, {0, 150}, {210, 210});
    auto& badge_image = scene_kit::image(badge, "");
    badge_image.preserve_aspect = true;
    badge_image.raycast_target = false;
    statistics.icon_stats = &badge_image;
    // The name in its colour, on a night strip where every name colour reads.
    engine::game_object& strip = scene_kit::placed(card, "Name_back", {0.5f, 0}, {0, 320}, {900, 110});
    scene_kit::image(strip, "UI/Panel_night").raycast_target = false;
    engine::game_object& name = scene_kit::placed(card, "name_stats", {0.5f, 0}, {0, 320}, {860, 100});
    auto& name_text = scene_kit::plain_text(name, "", 68);
    name_text.bold = name_text.outline = true;
    name_text.wrap = false;
    statistics.name_stats = &name_text;

    for (int i = 0; i < 6; ++i) {
        const float top = 420 + 118 * static_cast<float>(i);
        engine::game_object& row =
            scene_kit::placed(card, "Stat_" + std::to_string(i), {0.5f, 0}, {0, top + 50}, {860, 100});
        // Faint enough that the white words on it keep their contrast with the dark card.
        scene_kit::image(row, "UI/Panel_lilac", {1, 1, 1, 0.2f}).raycast_target = false;
        engine::game_object& key = scene_kit::filled(row, "Label", 30, 4, 260, 4);
        auto& key_text = scene_kit::label(key, stat_keys[i], 42);
        key_text.align = engine::ui::text_align::left;
        key_text.outline = true;
        engine::game_object& value =
            scene_kit::placed(row, "stat_t_" + std::to_string(i), {1, 0.5f}, {-140, 0}, {240, 80});
        auto& value_text = scene_kit::plain_text(value, "0", 46);
        value_text.bold = value_text.outline = true;
        value_text.align = engine::ui::text_align::right;
        value_text.wrap = false;
        statistics.stat_t.push_back(&value_text);
    }

    engine::game_object& edit =
        scene_kit::placed(card, "Panel_Manager.Open_name_panel", {0.5f, 1}, {0, -250}, {860, 130});
    scene_kit::image(edit, "UI/Button_orange");
    scene_kit::animated_button(edit, [&manager] { manager.Open_name_panel(); });
    scene_kit::caption(edit, "UI.EditName", 48);

    engine::game_object& colour =
        scene_kit::placed(card, "Panel_Manager.Open_color_name_panel", {0.5f, 1}, {0, -100}, {860, 130});
    // Dark, so the name's preview reads in whichever of the light name colours was chosen.
    scene_kit::image(colour, "UI/Panel_dark");
    scene_kit::animated_button(colour, [&manager] { manager.Open_color_name_panel(); });
    engine::game_object& colour_label = scene_kit::filled(colour, "Caption", 30, 8, 480, 8);
    auto& colour_text = scene_kit::label(colour_label, "UI.NameColor", 44);
    colour_text.bold = colour_text.outline = true;
    colour_text.align = engine::ui::text_align::left;
    // The name once more, in its colour, as a preview beside the button's word, on night as on the card.
    engine::game_object& preview_back = scene_kit::filled(colour, "Name_back", 392, 14, 14, 14);
    scene_kit::image(preview_back, "UI/Panel_night").raycast_target = false;
    engine::game_object& preview = scene_kit::filled(colour, "name_stats_2", 408, 14, 30, 14);
    auto& preview_text = scene_kit::plain_text(preview, "", 42);
    preview_text.bold = preview_text.outline = true;
    preview_text.align = engine::ui::text_align::right;
    preview_text.wrap = false;
    statistics.name_stats_2 = &preview_text;
    return panel;
}

}  // namespace game_scenes::menu_parts
