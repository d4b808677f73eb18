// The slide-in menu: music and sound switches, language, how to play, privacy policy and feedback.
#include "menu/menu_panel.h"
#include "platform/engine/animation.h"
#include "platform/engine/runtime.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
// Builds a sheet that slides in from the right edge over a dimmed screen. build_slide_menu creates
// the hidden panel with its Menu_panel component, then the sheet with its two animations, the
// header and six rows. The first two rows come from switch_row, whose returned images are handed
// to Menu_panel so that it can show the on and off states; the other four come from menu_row and
// get their buttons from a table. Presses go either to Menu_panel or to Panel_Manager.
constexpr float sheet_width = 760;
constexpr float row_height = 172;
constexpr float first_row = 330;

engine::game_object& menu_row(engine::game_object& sheet, const std::string& name, int index,
                              const std::string& icon, const std::string& key) {
    // The position is the row's centre: index 2 lies at 330 + 2 * 172 = 674. The height of 148
    // leaves 24 between rows, and the width of 680 leaves 40 on either side of the sheet.
    engine::game_object& row =
        scene_kit::placed(sheet, name, {0.5f, 0}, {0, first_row + row_height * static_cast<float>(index)},
                          {sheet_width - 80, row_height - 24});
    scene_kit::image(row, "UI/Panel_dark");
    engine::game_object& picture = scene_kit::placed(row, "Icon", {0, 0.5f}, {70, 0}, {96, 96});
    scene_kit::image(picture, icon).raycast_target = false;
    // The icon, 96 wide and centred at 70, ends at 118, so a left inset of 136 keeps the words 18
    // clear of it.
    engine::game_object& text = scene_kit::filled(row, "Caption", 136, 8, 20, 8);
    auto& t = scene_kit::label(text, key, 46);
    t.bold = t.outline = true;
    t.align = engine::ui::text_align::left;
    return row;
}

// A switch row: a tick or a cross on a round plate says whether it is on; the caption what it switches.
engine::ui::image& switch_row(engine::game_object& sheet, const std::string& name, int index,
                              const std::string& icon, const std::string& key, std::function<void()> action) {
    engine::game_object& row = scene_kit::placed(sheet, name + "_row", {0.5f, 0},
                                                 {0, first_row + row_height * static_cast<float>(index)},
                                                 {sheet_width - 80, row_height - 24});
    scene_kit::image(row, "UI/Panel_dark").raycast_target = false;
    engine::game_object& picture = scene_kit::placed(row, "Icon", {0, 0.5f}, {70, 0}, {96, 96});
    scene_kit::image(picture, icon).raycast_target = false;
    // The right inset is wider than in menu_row: the switch plate, 124 wide and centred 80 from
    // the right edge, reaches 142 inwards, and 170 keeps a long caption off it.
    engine::game_object& text = scene_kit::filled(row, "Caption", 136, 8, 170, 8);
    auto& t = scene_kit::label(text, key, 46);
    t.bold = t.outline = true;
    t.align = engine::ui::text_align::left;
    engine::game_object& plate = scene_kit::placed(row, "Switch", {1, 0.5f}, {-80, 0}, {124, 124});
    scene_kit::image(plate, "UI/Round_button").raycast_target = false;
    // Only this inner square, 124 - 2 * 22 = 80 on a side, is the button; the row and the plate do
    // not take touches. It bears the plain name, and the row has "_row" added to keep the two
    // apart.
    engine::game_object& toggle = scene_kit::filled(plate, name, 22, 22, 22, 22);
    auto& image = scene_kit::image(toggle, "");
    image.preserve_aspect = true;
    scene_kit::animated_button(toggle, std::move(action));
    return image;
}

// Both directions share this one state shape; only the ends of the horizontal path differ.
engine::animation_state slide(float from, float to) {
    engine::animation_state s;
    s.duration = 0.3f;
    s.curve = engine::easing::ease_out;
    s.position = {{from, 0, 0}, {to, 0, 0}};
    return s;
}
}  // namespace

engine::game_object& build_slide_menu(menu_context& menu) {
    Panel_Manager& manager = menu.manager;
    engine::game_object& panel = scene_kit::filled(menu.canvas, "menu_panel");
    panel.set_active(false);
    auto& menu_panel = panel.add_component<Menu_panel>();

    // The dim shade keeps taps away from the panel underneath while the menu is out.
    engine::game_object& shade = scene_kit::filled(panel, "Shade");
    scene_kit::image(shade, "", scene_kit::dim);

    // The sliding part, named after the field that plays it.
    engine::game_object& sheet = panel.add_child("anima");
    sheet.is_interface = true;
    // Both anchors lie on the right edge and span the full height, so size gives the width alone
    // and its height of 0 adds nothing. With the pivot also on the right, position 0 means fully
    // out.
    sheet.layout.anchor_min = {1, 0};
    sheet.layout.anchor_max = {1, 1};
    sheet.layout.pivot = {1, 0};
    sheet.layout.position = {0, 0};
    sheet.layout.size = {sheet_width, 0};
    scene_kit::image(sheet, "UI/Panel_lilac");
    auto& anima = sheet.add_component<engine::animator>();
    // An offset of one sheet width to the right puts the sheet just past the edge, so Open runs
    // from 760 to 0 and Close runs back.
    anima.states["Open"] = slide(sheet_width, 0);
    anima.states["Close"] = slide(0, sheet_width);
    menu_panel.anima = &anima;

    // From the sheet's left edge to the close button, so a long word ("Einstellungen") stays clear of it.
    engine::game_object& title = scene_kit::placed(sheet, "Title", {0, 0}, {325, 180}, {530, 110});
    scene_kit::label(title, "UI.Settings", 64, scene_kit::ink).bold = true;
    // Its centre is at 760 - 90 = 670, so the button starts at 610; the title, centred at 325 and
    // 530 wide, ends at 590.
    engine::game_object& close =
        scene_kit::placed(sheet, "Panel_Manager.Close_menu_panel", {1, 0}, {-90, 180}, {120, 120});
    scene_kit::image(close, "UI/Round_button");
    engine::game_object& close_icon = scene_kit::filled(close, "Icon", 26, 26, 26, 26);
    scene_kit::image(close_icon, "UI/Close").raycast_target = false;
    scene_kit::animated_button(close, [&manager] { manager.Close_menu_panel(); });

    auto& resources = engine::runtime::current().resources();
    menu_panel.on_s = resources.picture("UI/Check");
    menu_panel.off_s = resources.picture("UI/Close");
    menu_panel.music_i = &switch_row(sheet, "Menu_panel.Music", 0, "UI/Music_on", "UI.Music",
                                     [&menu_panel] { menu_panel.Music(); });
    menu_panel.sound_i = &switch_row(sheet, "Menu_panel.Sound", 1, "UI/Sound_on", "UI.Sound",
                                     [&menu_panel] { menu_panel.Sound(); });
    // Keep this call after the two pictures and the two switch images are set, so that they are in
    // place when it runs.
    menu_panel.Show_b();

    struct entry {
        const char* name;
        const char* icon;
        const char* key;
        std::function<void()> action;
    };
    // Mind the names: Menu_panel.Rules belongs to the privacy policy row, while the how-to-play
    // row opens the manager's rules panel. The actions capture references to the manager and the
    // component, not to locals of this function, so they stay usable after it returns.
    const entry entries[] = {
        {"Panel_Manager.Open_language_panel", "UI/Language", "UI.Language",
         [&manager] { manager.Open_language_panel(); }},
        {"Panel_Manager.Open_rules_panel", "UI/Question", "UI.Rules",
         [&manager] { manager.Open_rules_panel(); }},
        {"Menu_panel.Rules", "UI/Info", "UI.PrivacyPolicy", [&menu_panel] { menu_panel.Rules(); }},
        {"Panel_Manager.Open_Send_panel", "UI/Heart", "UI.Feedback",
         [&manager] { manager.Open_Send_panel(); }},
    };
    // Places 0 and 1 are taken by the switches, so these four rows are centred at 674, 846, 1018
    // and 1190.
    int index = 2;
    for (const entry& e : entries) {
        engine::game_object& row = menu_row(sheet, e.name, index++, e.icon, e.key);
        scene_kit::animated_button(row, e.action);
    }
    return panel;
}

}  // namespace game_scenes::menu_parts
