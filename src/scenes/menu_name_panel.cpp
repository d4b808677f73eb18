// The name panel: the title of the first run or of a later change, the name field typed on the game's
// keyboard, the confirm button, and the 64 badges with their selection frame.
#include "data/resources_load.h"
#include "menu/click_icon.h"
#include "menu/input_field_custom.h"
#include "menu/name_panel.h"
#include "menu/scroll_open.h"
#include "platform/engine/object_template.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/scroll.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
constexpr int badge_columns = 8;
constexpr float badge_cell = 118;
constexpr float badge_size = 102;
constexpr float view_width = 1000;
// The columns centred in the list's content.
constexpr float first_column = (view_width - side_scroll_bar_room - badge_columns * badge_cell) / 2;
constexpr int name_limit = 16;  // characters; a name wider than the player card would be cut

void badges(engine::game_object& panel, Name_panel& names) {
    engine::game_object& caption = scene_kit::placed(panel, "Badge_title", {0.5f, 0}, {0, 560}, {960, 70});
    scene_kit::label(caption, "UI.Name_Badge", 44, scene_kit::ink).bold = true;

    // Four rows on screen, the rest a drag away; the list opens at its top.
    engine::game_object& view =
        scene_kit::placed(panel, "Badge_view", {0.5f, 0}, {0, 866}, {view_width, 512});
    scene_kit::image(view, "UI/Panel_dark", {1, 1, 1, 0.6f});
    const int rows = (Resources_load::badge_limit + badge_columns - 1) / badge_columns;
    const list_parts list = upright_list(view, "icon_mass", 8 + badge_cell * static_cast<float>(rows));
    engine::game_object& mass = list.content;
    auto& opener = view.add_component<Scroll_open>();
    opener.scroll_bar = &list.bar;

    // A badge: Name_panel gives it its picture, and its place among its siblings is its number.
    const engine::object_template badge{"Click_Icon.Click", [](engine::game_object& b) {
                                            scene_kit::image(b, "").preserve_aspect = true;
                                            scene_kit::animated_button(b, nullptr);
                                            b.add_component<Click_Icon>();
                                        }};
    for (int i = 0; i < Resources_load::badge_limit; ++i) {
        const float x = first_column + badge_cell * 0.5f + badge_cell * static_cast<float>(i % badge_columns);
        const float y = 8 + badge_cell * 0.5f + badge_cell * static_cast<float>(i / badge_columns);
        engine::instantiate(badge, mass, [&](engine::game_object& b) {
            b.set_name(badge.name() + "_" + std::to_string(i));
            engine::ui::place(b, {0, 0}, {x, y}, {badge_size, badge_size});
        });
    }
    names.icon_mass = &mass;

    engine::game_object& frame = scene_kit::placed(mass, "chose", {0, 0}, {0, 0}, {122, 122});
    auto& frame_image = scene_kit::image(frame, "UI/Selection_frame");
    frame_image.raycast_target = false;
    // The frame is not one of the badges: it moves onto the chosen one when the panel shows.
    frame.set_parent(mass.child(0));
    names.chose = &frame;
}
}  // namespace

engine::game_object& build_name_panel(menu_context& menu) {
    engine::game_object& panel = full_screen_panel(menu, "name_panel", "");
    auto& names = panel.add_component<Name_panel>();

    engine::game_object& first = scene_kit::placed(panel, "text_new_game", {0.5f, 0}, {0, 250}, {960, 110});
    scene_kit::label(first, "UI.Name_TitleNew", 66, scene_kit::ink).bold = true;
    engine::game_object& later = scene_kit::placed(panel, "text_next_game", {0.5f, 0}, {0, 250}, {960, 110});
    scene_kit::label(later, "UI.Name_TitleChange", 66, scene_kit::ink).bold = true;
    later.set_active(false);
    names.text_new_game = &first;
    names.text_next_game = &later;

    engine::game_object& field_object =
        scene_kit::placed(panel, "inputField", {0, 0}, {400, 420}, {680, 130});
    scene_kit::image(field_object, "UI/Input_field");
    auto& field = field_object.add_component<engine::ui::input_field>();
    // The letters' look; the field draws them, its keyboard support keeps the text on the value.
    auto& letters = scene_kit::plain_text(field_object, "", 60, scene_kit::ink);
    letters.bold = true;
    letters.align = engine::ui::text_align::left;
    field.placeholder_key = "UI.Name_Hint";
    field.character_limit = name_limit;
    field_object.add_component<InputFieldCustom>().inputField = &field;
    names.inputField = &field;

    auto& resources = engine::runtime::current().resources();
    names.ok_s = resources.picture("UI/Button_green");
    names.no_ok_s = resources.picture("UI/Button_disabled");
    engine::game_object& ok = scene_kit::placed(panel, "Name_panel.Ok", {1, 0}, {-165, 420}, {270, 130});
    names.button_ok = &scene_kit::image(ok, "UI/Button_disabled");
    scene_kit::animated_button(ok, [&names] { names.Ok(); });
    scene_kit::caption(ok, "UI.Ok", 46).wrap = false;

    badges(panel, names);

    engine::game_object& keys = scene_kit::filled(panel, "CustomKeyboard", 0, 1160, 0, 0);
    build_keyboard(keys);
    return panel;
}

}  // namespace game_scenes::menu_parts
