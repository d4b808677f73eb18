// The main panel: the player's card, the menu button, the place of the active hero's card, the
// mini-game chooser, and the round buttons to the heroes, the shop, the trophy road, the pass and the
// free prizes.
#include "platform/engine/ui/decode_on_press.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
// The five round buttons share the width of the canvas but for a thin margin.
constexpr float row_margin = 8;
constexpr float slot_width = (1080 - 2 * row_margin) / 5;

struct round_entry {
    const char* icon;
    const char* key;
    void (Panel_Manager::*open)();
    const char* name;
    engine::game_object* Panel_Manager::*panel;  // what it opens
};

// A round button over its word. The word sits on a dark tag of its own: the row stands on the
// background the player chose, light or dark, and a long word ("Сезонный пропуск") takes two lines
// there without shrinking or touching the button.
// `pattern` is the menu's drifting pattern, which a picture background hides on the main panel and
// every other full-screen panel shows: pressing the button decodes it ahead with the panel.
void round_button(engine::game_object& row, Panel_Manager& manager, const round_entry& entry, float x,
                  const engine::game_object* pattern) {
    engine::game_object& slot =
        scene_kit::placed(row, std::string(entry.name) + "_slot", {0, 0}, {x, 150}, {slot_width, 300});
    engine::game_object& b = scene_kit::placed(slot, entry.name, {0.5f, 0}, {0, 86}, {172, 172});
    scene_kit::image(b, "UI/Round_button");
    engine::game_object& icon = scene_kit::filled(b, "Icon", 30, 30, 30, 30);
    scene_kit::image(icon, entry.icon).raycast_target = false;
    auto open = entry.open;
    scene_kit::animated_button(b, [&manager, open] { (manager.*open)(); });
    auto panel = entry.panel;
    b.add_component<engine::ui::decode_on_press>().shows = [&manager, panel] { return manager.*panel; };
    b.add_component<engine::ui::decode_on_press>().shows = [pattern] { return pattern; };
    engine::game_object& tag =
        scene_kit::placed(slot, "Label_back", {0.5f, 1}, {0, -52}, {slot_width - 6, 104});
    scene_kit::image(tag, "UI/Panel_dark").raycast_target = false;
    // As wide as the tag but for its rim: one long word ("Trophäenpfad") needs all of it.
    engine::game_object& text = scene_kit::placed(slot, "Label", {0.5f, 1}, {0, -52}, {slot_width - 12, 96});
    auto& t = scene_kit::label(text, entry.key, 32);
    t.bold = t.outline = true;
}
}  // namespace

engine::game_object& build_main_panel(menu_context& menu) {
    Panel_Manager& manager = menu.manager;
    engine::game_object& panel = scene_kit::filled(menu.canvas, "main_panel");
    panel.set_active(false);

    // The player's card: badge and name in the name's colour; a tap opens the full card.
    engine::game_object& card =
        scene_kit::placed(panel, "Panel_Manager.Open_statistics_panel", {0, 0}, {380, 262}, {680, 150});
    // The night plate: the name is drawn in its chosen colour, and every one of them reads on it.
    scene_kit::image(card, "UI/Panel_night");
    scene_kit::animated_button(card, [&manager] { manager.Open_statistics_panel(); });
    engine::game_object& badge = scene_kit::placed(card, "icon_main", {0, 0.5f}, {80, 0}, {124, 124});
    auto& badge_image = scene_kit::image(badge, "");
    badge_image.preserve_aspect = true;
    badge_image.raycast_target = false;
    engine::game_object& name = scene_kit::placed(card, "name_main", {0, 0}, {400, 52}, {500, 72});
    auto& name_text = scene_kit::plain_text(name, "", 50);
    name_text.bold = name_text.outline = true;
    name_text.align = engine::ui::text_align::left;
    name_text.wrap = false;
    engine::game_object& hint = scene_kit::placed(card, "Hint", {0, 0}, {400, 110}, {500, 44});
    auto& hint_text = scene_kit::label(hint, "UI.Profile", 32);
    hint_text.align = engine::ui::text_align::left;
    menu.statistics.icon_main = &badge_image;
    menu.statistics.name_main = &name_text;

    engine::game_object& menu_button =
        scene_kit::placed(panel, "Panel_Manager.Open_menu_panel", {1, 0}, {-110, 262}, {150, 150});
    scene_kit::image(menu_button, "UI/Round_button");
    engine::game_object& menu_icon = scene_kit::filled(menu_button, "Icon", 30, 30, 30, 30);
    scene_kit::image(menu_icon, "UI/Settings").raycast_target = false;
    scene_kit::animated_button(menu_button, [&manager] { manager.Open_menu_panel(); });

    // The active hero's card goes here.
    engine::game_object& hero = scene_kit::filled(panel, "hero_place", 40, 370, 40, 790);
    // Dark and all but opaque: the hero's white words read over whichever background the player chose.
    scene_kit::image(hero, "UI/Panel_dark", {1, 1, 1, 0.95f}).raycast_target = false;
    engine::game_object& hero_title = scene_kit::placed(hero, "Title", {0.5f, 0}, {0, 42}, {900, 76});
    auto& hero_title_text = scene_kit::label(hero_title, "UI.YourHero", 48);
    hero_title_text.bold = hero_title_text.outline = true;

    // The chosen mini-game, its Play button and the chest store (scenes/menu_mini_games.cpp).
    engine::game_object& game = scene_kit::filled(panel, "game_place", 40, 1160, 40, 450);
    scene_kit::image(game, "UI/Panel_dark", {1, 1, 1, 0.95f}).raycast_target = false;

    engine::game_object& row = scene_kit::filled(panel, "Buttons", row_margin, 1500, row_margin, 40);
    const round_entry entries[] = {
        {"UI/Heroes", "UI.Heroes", &Panel_Manager::Open_hero_panel, "Panel_Manager.Open_hero_panel",
         &Panel_Manager::hero_panel},
        {"UI/Shop", "UI.Shop", &Panel_Manager::Open_shop_panel, "Panel_Manager.Open_shop_panel",
         &Panel_Manager::shop_panel},
        {"UI/Trophy", "UI.TrophyRoad", &Panel_Manager::Open_rewards_panel, "Panel_Manager.Open_rewards_panel",
         &Panel_Manager::rewards_panel},
        {"UI/Pass", "UI.SeasonPass", &Panel_Manager::Open_pass_panel, "Panel_Manager.Open_pass_panel",
         &Panel_Manager::pass_panel},
        {"UI/Gift", "UI.FreePrizes", &Panel_Manager::Open_ads_panel, "Panel_Manager.Open_ads_panel",
         &Panel_Manager::ads_panel},
    };
    const engine::game_object* pattern = find_below(menu.canvas, "anima_back");
    float x = slot_width * 0.5f;
    for (const round_entry& e : entries) {
        round_button(row, manager, e, x, pattern);
        x += slot_width;
    }
    return panel;
}

}  // namespace game_scenes::menu_parts
