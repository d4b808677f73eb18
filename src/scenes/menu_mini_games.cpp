// The mini-games in the menu: on the main panel the chosen game's picture (a tap opens the chooser),
// its name, Play, and the store of chests won in games; the chooser panel with the eight games on two
// pages.
#include <string>

#include "minigames/chest_game.h"
#include "minigames/game_panel.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/scroll.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
// The games' pictures, by mini-game number.
const char* const game_pictures[Game_Panel::game_count] = {
    "MiniGame/Icon_balloons", "MiniGame/Icon_tower",  "MiniGame/Icon_runner", "MiniGame/Icon_crossbow",
    "MiniGame/Icon_planet",   "MiniGame/Icon_flappy", "MiniGame/Icon_crates", "MiniGame/Icon_cards"};

// Fits the picture inside its box without stretching it and takes it out of tap handling, so a
// picture laid over a button leaves the tap to the button beneath.
engine::ui::image& picture(engine::game_object& o, const std::string& path) {
    auto& img = scene_kit::image(o, path);
    img.preserve_aspect = true;
    img.raycast_target = false;
    return img;
}

// Fills the "game_place" area of the main panel and hands the pieces that change later to
// Game_Panel and ChestGame. The manager's main_panel must already point at the built panel. The
// area is found by its name, so renaming it there makes this return early, with mass_icon and
// name_event_t not set here.
void build_main_panel_part(menu_context& menu, Game_Panel& games) {
    engine::game_object* place = menu.manager.main_panel->find_child("game_place");
    if (!place) return;
    Panel_Manager& manager = menu.manager;

    engine::game_object& chooser =
        scene_kit::placed(*place, "Panel_Manager.Open_event_panel", {0, 0.5f}, {170, 0}, {270, 270});
    scene_kit::image(chooser, "UI/Panel_dark");
    scene_kit::animated_button(chooser, [&manager] { manager.Open_event_panel(); });
    // The eight pictures lie on top of one another in the same box, added in mini-game order, so a
    // child's place under mass_icon matches its game number.
    engine::game_object& pictures = scene_kit::filled(chooser, "mass_icon", 20, 20, 20, 20);
    for (int n = 0; n < Game_Panel::game_count; ++n)
        picture(scene_kit::filled(pictures, "Icon_" + std::to_string(n)), game_pictures[n]);
    games.mass_icon = &pictures;
    engine::game_object& hint = scene_kit::placed(chooser, "Change", {1, 1}, {-30, -30}, {72, 72});
    picture(hint, "UI/Menu");

    engine::game_object& name = scene_kit::placed(*place, "name_event_t", {0, 0}, {530, 80}, {440, 80});
    // The label is built with the key of game 7, the last of the eight; Game_Panel gets the label
    // itself through name_event_t.
    auto& name_text = scene_kit::label(name, "MiniGame.Name_7", 50);
    name_text.bold = name_text.outline = true;
    games.name_event_t = &name_text;

    engine::game_object& play =
        scene_kit::placed(*place, "Game_Panel.PlayMiniGame", {0, 0}, {530, 205}, {400, 140});
    scene_kit::image(play, "UI/Button_green");
    scene_kit::animated_button(play, [&games] { games.PlayMiniGame(); });
    engine::game_object& play_icon = scene_kit::placed(play, "Icon", {0, 0.5f}, {70, 0}, {80, 80});
    picture(play_icon, "UI/Play");
    engine::game_object& play_text = scene_kit::filled(play, "Caption", 120, 10, 20, 10);
    scene_kit::label(play_text, "UI.Play", 52, scene_kit::ink).bold = true;

    engine::game_object& chest =
        scene_kit::placed(*place, "ChestGame.ClickChest", {1, 0.5f}, {-110, 0}, {190, 230});
    // Alpha 0 keeps the button's own image unseen while it still gives the chest a tap area; the
    // visible chest is the Icon child.
    scene_kit::image(chest, "UI/Round_button", {1, 1, 1, 0});
    auto& store = chest.add_component<ChestGame>();
    scene_kit::animated_button(chest, [&store] { store.ClickChest(); });
    picture(scene_kit::placed(chest, "Icon", {0.5f, 0}, {0, 80}, {170, 150}), "Chest/Chest_0");
    engine::game_object& count = scene_kit::placed(chest, "Count", {0.5f, 1}, {0, -36}, {120, 64});
    scene_kit::image(count, "UI/Panel_dark").raycast_target = false;
    auto& count_text = scene_kit::plain_text(scene_kit::filled(count, "count_t"), "0", 40);
    count_text.bold = count_text.outline = true;
    store.count_t = &count_text;
}

void build_chooser(menu_context& menu, Game_Panel& games) {
    engine::game_object& panel = full_screen_panel(menu, "event_panel", "UI.MiniGames");
    menu.manager.event_panel = &panel;

    engine::game_object& view = scene_kit::filled(panel, "Game_list", 40, 330, 40, 330);
    scene_kit::image(view, "UI/Panel_lilac", {1, 1, 1, 0.6f});
    auto& scroll = view.add_component<engine::ui::scroll_rect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    engine::game_object& content = view.add_child("Pages");
    content.is_interface = true;
    content.layout.anchor_min = {0, 0};
    content.layout.anchor_max = {2, 1};  // two pages of the view's width
    content.layout.pivot = {0, 0};
    // A zero size adds nothing to the span of the anchors, so the pages stay exactly twice the
    // view's width and as high as the view.
    content.layout.size = {0, 0};
    scroll.content = &content;
    for (int n = 0; n < Game_Panel::game_count; ++n) {
        // Four games to a page, in two columns and two rows. The anchor is a fraction of the
        // double-width content, hence the division by 2. Game 6 gives page 1, slot 2: x = (1 +
        // 0.27) / 2 = 0.635, y = 0.75, the lower left cell of the second page.
        const int page = n / 4, slot = n % 4;
        const engine::vec2 anchor{(static_cast<float>(page) + (slot % 2 == 0 ? 0.27f : 0.73f)) / 2.0f,
                                  slot < 2 ? 0.25f : 0.75f};
        engine::game_object& cell =
            scene_kit::placed(content, "Game_Panel.Chose_" + std::to_string(n), anchor, {0, 0}, {440, 540});
        scene_kit::image(cell, "UI/Panel");
        // The number is captured by value because n changes with each turn of the loop, while
        // games is a reference and must outlive the button.
        scene_kit::animated_button(cell, [&games, n] { games.Chose(n); });
        picture(scene_kit::placed(cell, "Picture", {0.5f, 0}, {0, 165}, {270, 270}), game_pictures[n]);
        // Offsets count up from the cell's bottom edge: the name covers 152 to 218 and the
        // description 12 to 152, so the two meet without overlapping. Making either taller needs
        // the other moved.
        engine::game_object& name = scene_kit::placed(cell, "Name", {0.5f, 1}, {0, -185}, {410, 66});
        scene_kit::label(name, "MiniGame.Name_" + std::to_string(n), 44, scene_kit::ink).bold = true;
        engine::game_object& about = scene_kit::placed(cell, "Description", {0.5f, 1}, {0, -82}, {410, 140});
        scene_kit::label(about, "MiniGame.Description_" + std::to_string(n), 30, scene_kit::ink);
    }

    engine::game_object& track = scene_kit::placed(panel, "scrollbar", {0.5f, 1}, {0, -300}, {700, 14});
    auto& bar = track.add_component<engine::ui::scroll_bar>();
    bar.horizontal = true;
    bar.target = &scroll;
    games.scrollbar = &bar;
    auto& resources = engine::runtime::current().resources();
    games.active_button = resources.picture("UI/Dot_active");
    games.noActive_button = resources.picture("UI/Dot_inactive");
    // The dots start out as if page 0 were showing: the first has the active picture, the second
    // the inactive one. Each passes its page number, 0 or 1, to ClickScroll.
    for (int page = 0; page < 2; ++page) {
        engine::game_object& dot = scene_kit::placed(panel, "Game_Panel.ClickScroll_" + std::to_string(page),
                                                     {0.5f, 1}, {page == 0 ? -60.0f : 60.0f, -200}, {80, 80});
        auto& img = scene_kit::image(dot, page == 0 ? "UI/Dot_active" : "UI/Dot_inactive");
        img.preserve_aspect = true;
        scene_kit::button(dot, [&games, page] { games.ClickScroll(static_cast<float>(page)); });
        (page == 0 ? games.scrollbar_1_b : games.scrollbar_2_b) = &img;
    }
    // The second dot starts smaller, in keeping with its inactive picture. This has to follow the
    // loop, which sets scrollbar_2_b.
    games.scrollbar_2_b->object().scale = {0.6f, 0.6f};
}
}  // namespace

// Call this after the main panel is built and stored in the manager. One Game_Panel serves both
// parts, and it sits on a holder directly under the canvas, so hiding the main panel or the
// chooser does not switch it off.
engine::game_object& build_mini_game_chooser(menu_context& menu) {
    engine::game_object& holder = menu.canvas.add_child("Game_Panel");
    holder.is_interface = true;
    auto& games = holder.add_component<Game_Panel>();
    build_main_panel_part(menu, games);
    build_chooser(menu, games);
    return holder;
}

}  // namespace game_scenes::menu_parts
