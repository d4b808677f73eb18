// The menu's panels: background, the full-screen panels, the top frame, the overlays and the notice,
// in drawing order, and the start-up entries of their components.
#include "menu/settings_panel.h"
#include "shop/chest_odds_view.h"
#include "scenes/main_scene_parts.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

// Pauses after each panel, so a background opening of "Main" gives the loading scene its frames.
engine::scene_build build_menu_panels(engine::scene&, engine::game_object& canvas,
                                      start_up_entries& entries) {
    // The device's language is set when this object is created, before any start-up entry runs, so
    // language_panel Init can still put a stored language over it.
    canvas.add_child("Settings").add_component<Settings_panel>();
    // Rough shares of the work: a new panel only adds a pause after it.
    auto next_share = [n = 0]() mutable { return static_cast<float>(++n) / 18.0f; };

    engine::game_object& background = menu_parts::build_background(canvas);
    co_yield next_share();

    engine::game_object& manager_object = canvas.add_child("Panel_Manager");
    auto& manager = manager_object.add_component<Panel_Manager>();
    // Counts while the menu is open, so it sits on an object that is never hidden.
    engine::game_object& statistics_object = canvas.add_child("Statistics");
    auto& statistics = statistics_object.add_component<Statistics_panel>();
    menu_parts::menu_context menu{canvas, manager, statistics};
    menu.odds = &menu_parts::build_chest_odds(canvas);

    manager.main_panel = &menu_parts::build_main_panel(menu);
    co_yield next_share();
    manager.name_panel = &menu_parts::build_name_panel(menu);
    co_yield next_share();
    manager.statistics_panel = &menu_parts::build_player_card(menu);
    co_yield next_share();
    manager.color_name_panel = &menu_parts::build_color_name_panel(menu);
    co_yield next_share();
    engine::game_object& heroes = menu_parts::build_hero_panels(menu);
    co_yield next_share();
    engine::game_object& games = menu_parts::build_mini_game_chooser(menu);
    co_yield next_share();
    menu_parts::build_content_panels(menu);
    co_yield next_share();
    engine::game_object& road = menu_parts::build_trophy_road(menu);
    co_yield next_share();
    menu_parts::build_reward_panel(menu);
    co_yield next_share();
    engine::game_object& shop = menu_parts::build_shop_panel(menu);
    co_yield next_share();
    menu_parts::build_shop_background_panel(menu);
    co_yield next_share();
    engine::game_object& pass = menu_parts::build_pass_panel(menu);
    co_yield next_share();
    engine::game_object& score = menu_parts::build_top_frame(menu);
    co_yield next_share();
    menu_parts::build_overlay_panels(menu);
    co_yield next_share();
    engine::game_object& ads = menu_parts::build_ads_panel(menu);
    co_yield next_share();
    manager.menu_panel = &menu_parts::build_slide_menu(menu);
    co_yield next_share();
    manager.language_panel_ = &menu_parts::build_language_panel(menu);
    co_yield next_share();
    // The odds card opens over any panel; only the notice goes over it.
    menu.odds->object().set_as_last_sibling();
    menu_parts::build_notice(canvas);

    // The language first, for every panel that looks up texts; then the navigator, which opens the
    // first panel; then the displays.
    entries.panels.push_back(manager.language_panel_);
    entries.panels.push_back(&manager_object);
    entries.panels.push_back(&score);
    entries.panels.push_back(&statistics_object);
    entries.panels.push_back(&background);
    entries.panels.push_back(&heroes);
    entries.panels.push_back(&road);
    entries.panels.push_back(&games);
    entries.panels.push_back(&shop);
    entries.panels.push_back(&pass);
    entries.panels.push_back(&ads);
}

}  // namespace game_scenes
