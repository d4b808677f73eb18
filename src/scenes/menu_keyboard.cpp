// The game's keyboard: for each language a lower-case and a capitals page (three rows of letters, the
// shift and delete keys, and a bottom row with the symbol page, the layout switch, space and done),
// and the symbol page.
#include <algorithm>
#include <vector>

#include "data/resources_load.h"
#include "menu/custom_keyboard.h"
#include "menu/keyboard_layouts.h"
#include "menu/utf8_text.h"
#include "platform/engine/audio.h"
#include "platform/engine/runtime.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
constexpr float page_width = 1080;
constexpr float margin = 12;
constexpr float row_height = 160;
constexpr float key_gap = 8;
constexpr engine::color key_ink{60 / 255.0f, 40 / 255.0f, 96 / 255.0f, 1};

struct key_row {
    float top;
    float unit;  // width of one key, gap included
    float left;  // where the row's first key starts
};

engine::game_object& key(engine::game_object& page, const std::string& name, float x, float top,
                         float width) {
    engine::game_object& k =
        scene_kit::placed(page, name, {0, 0}, {x + width * 0.5f, top + row_height * 0.5f},
                          {width - key_gap, row_height - key_gap - 10});
    scene_kit::image(k, "UI/Key");
    k.add_component<engine::ui::button>().pressed_picture =
        engine::runtime::current().resources().picture("UI/Key_pressed");
    return k;
}

// A key that types its own text: the text it shows is the text it types.
void letter_key(CustomKeyboard& keyboard, engine::game_object& page, const std::string& letter, float x,
                float top, float width) {
    engine::game_object& k = key(page, "CustomKeyboard.Input_" + letter, x, top, width);
    auto& t = scene_kit::plain_text(k, letter, 56, key_ink);
    t.bold = true;
    t.wrap = false;
    k.get_component<engine::ui::button>()->on_click.connect(keyboard,
                                                            [&keyboard, &t] { keyboard.Input(&t); });
}

engine::ui::text& function_key(engine::game_object& page, const std::string& name, float x, float top,
                               float width, const std::string& text, bool localized,
                               std::function<void()> action) {
    engine::game_object& k = key(page, name, x, top, width);
    k.get_component<engine::ui::image>()->tint = {0.82f, 0.78f, 0.9f, 1};
    k.get_component<engine::ui::button>()->on_click.connect(std::move(action));
    engine::game_object& label = scene_kit::filled(k, "Label", 6, 6, 6, 6);
    auto& t = localized ? scene_kit::label(label, text, 38, key_ink)
                        : scene_kit::plain_text(label, text, 38, key_ink);
    t.bold = true;
    return t;
}

// A key marked with a picture (shift, delete) instead of a word.
engine::game_object& icon_key(engine::game_object& page, const std::string& name, float x, float top,
                              float width, const std::string& icon, std::function<void()> action) {
    engine::game_object& k = key(page, name, x, top, width);
    k.get_component<engine::ui::image>()->tint = {0.82f, 0.78f, 0.9f, 1};
    k.get_component<engine::ui::button>()->on_click.connect(std::move(action));
    const float side = std::min(width - key_gap, row_height - key_gap - 10) * 0.62f;
    engine::game_object& picture = scene_kit::placed(k, "Icon", {0.5f, 0.5f}, {0, 0}, {side, side});
    auto& img = scene_kit::image(picture, icon);
    img.preserve_aspect = true;
    img.raycast_target = false;
    return k;
}

void space_key(CustomKeyboard& keyboard, engine::game_object& page, float x, float top, float width) {
    // The key types one space; what it shows is the word for it, on a label above.
    engine::game_object& k = key(page, "CustomKeyboard.Input_Space", x, top, width);
    auto& typed = scene_kit::plain_text(k, " ", 10, {0, 0, 0, 0});
    k.get_component<engine::ui::button>()->on_click.connect(keyboard,
                                                            [&keyboard, &typed] { keyboard.Input(&typed); });
    engine::game_object& label = scene_kit::filled(k, "Label", 6, 6, 6, 6);
    auto& t = scene_kit::label(label, "UI.Key_Space", 38, key_ink);
    t.bold = true;
}

void letter_row(CustomKeyboard& keyboard, engine::game_object& page, std::string_view letters,
                const key_row& row) {
    float x = row.left;
    for (char32_t c : utf8_text::decode(std::string(letters))) {
        letter_key(keyboard, page, utf8_text::encode(c), x, row.top, row.unit);
        x += row.unit;
    }
}

// Where the third row of a page sits: its keys share it with a wider key on each side.
struct key_grid {
    float unit, third_top, third_left, side;
    std::size_t third_count;
};

// Lays the first two rows of a page centred, and answers the geometry of the third, whose keys are
// sized so that it fits with one and a half key widths on each side.
key_grid upper_rows(CustomKeyboard& keyboard, engine::game_object& page,
                    const std::array<std::string_view, 3>& rows) {
    std::size_t counts[3];
    for (std::size_t r = 0; r < 3; ++r) counts[r] = utf8_text::decode(std::string(rows[r])).size();
    const float widest = static_cast<float>(std::max({counts[0], counts[1], counts[2] + 3}));
    const float unit = (page_width - 2 * margin) / widest;
    for (std::size_t r = 0; r < 2; ++r) {
        const float left = (page_width - unit * static_cast<float>(counts[r])) * 0.5f;
        letter_row(keyboard, page, rows[r], {margin + row_height * static_cast<float>(r), unit, left});
    }
    return {unit, margin + row_height * 2, (page_width - unit * static_cast<float>(counts[2])) * 0.5f,
            unit * 1.5f, counts[2]};
}

// Three rows of letters with shift and delete around the third, then the bottom row.
engine::game_object& letter_page(CustomKeyboard& keyboard, engine::game_object& panel,
                                 const std::string& name, const std::array<std::string_view, 3>& rows,
                                 bool capitals, std::vector<engine::ui::text*>& switch_labels) {
    engine::game_object& page = scene_kit::filled(panel, name);
    page.set_active(false);
    const key_grid grid = upper_rows(keyboard, page, rows);
    const float third_top = grid.third_top, side = grid.side, third_left = grid.third_left;
    if (capitals) {
        engine::game_object& shift =
            icon_key(page, "CustomKeyboard.OpenLanguage", third_left - side, third_top, side, "UI/Arrow_up",
                     [&keyboard] { keyboard.OpenLanguage(); });
        // A lit shift key says the capitals are on.
        shift.get_component<engine::ui::image>()->tint = {1, 0.82f, 0.4f, 1};
    } else {
        icon_key(page, "CustomKeyboard.OpenLanguageCaps", third_left - side, third_top, side, "UI/Arrow_up",
                 [&keyboard] { keyboard.OpenLanguageCaps(); });
    }
    letter_row(keyboard, page, rows[2], {third_top, grid.unit, third_left});
    icon_key(page, "CustomKeyboard.Delete", third_left + grid.unit * static_cast<float>(grid.third_count),
             third_top, side, "UI/Back", [&keyboard] { keyboard.Delete(); });

    const float bottom = margin + row_height * 3;
    const float w = page_width - 2 * margin;
    function_key(page, "CustomKeyboard.OpenSymbol", margin, bottom, w * 0.16f, "?123", false,
                 [&keyboard] { keyboard.OpenSymbol(); });
    engine::ui::text& switch_label =
        function_key(page, "CustomKeyboard.ChoseLanguage", margin + w * 0.16f, bottom, w * 0.16f, "ENG",
                     false, [&keyboard] { keyboard.ChoseLanguage(); });
    switch_label.object().set_name(capitals ? "languageNameCaps" : "languageName");
    switch_labels.push_back(&switch_label);
    space_key(keyboard, page, margin + w * 0.32f, bottom, w * 0.42f);
    function_key(page, "CustomKeyboard.Close", margin + w * 0.74f, bottom, w * 0.26f, "UI.Key_Done", true,
                 [&keyboard] { keyboard.Close(); });
    return page;
}

engine::game_object& symbol_page(CustomKeyboard& keyboard, engine::game_object& panel) {
    engine::game_object& page = scene_kit::filled(panel, "symbolPanel");
    page.set_active(false);
    const auto& rows = keyboard_layouts::symbols;
    const key_grid grid = upper_rows(keyboard, page, rows);
    const float third_top = grid.third_top, side = grid.side, third_left = grid.third_left;
    function_key(page, "CustomKeyboard.CloseSymbol", third_left - side, third_top, side, "ABC", false,
                 [&keyboard] { keyboard.CloseSymbol(); });
    letter_row(keyboard, page, rows[2], {third_top, grid.unit, third_left});
    icon_key(page, "CustomKeyboard.Delete", third_left + grid.unit * static_cast<float>(grid.third_count),
             third_top, side, "UI/Back", [&keyboard] { keyboard.Delete(); });
    const float bottom = margin + row_height * 3;
    const float w = page_width - 2 * margin;
    space_key(keyboard, page, margin + w * 0.16f, bottom, w * 0.58f);
    function_key(page, "CustomKeyboard.Close", margin + w * 0.74f, bottom, w * 0.26f, "UI.Key_Done", true,
                 [&keyboard] { keyboard.Close(); });
    return page;
}
}  // namespace

void build_keyboard(engine::game_object& area) {
    auto& keyboard = area.add_component<CustomKeyboard>();
    auto& click = area.add_component<engine::audio_source>();
    keyboard.audioSource = &click;
    // The key click is the tap cue, played on the keyboard's own player.
    keyboard.audioClip = Resources_load::Check_Clip(2);

    engine::game_object& panel = scene_kit::filled(area, "mainPanel");
    scene_kit::image(panel, "UI/Panel_dark");
    panel.set_active(false);
    keyboard.mainPanel = &panel;
    for (int n = 0; n < keyboard_layouts::layout_count; ++n) {
        const auto& layout = keyboard_layouts::languages[static_cast<std::size_t>(n)];
        keyboard.keyboard.push_back(&letter_page(keyboard, panel, "keyboard_" + std::to_string(n),
                                                 layout.lower, false, keyboard.languageName));
        keyboard.keyboardCaps.push_back(&letter_page(keyboard, panel, "keyboardCaps_" + std::to_string(n),
                                                     layout.caps, true, keyboard.languageNameCaps));
    }
    keyboard.symbolPanel = &symbol_page(keyboard, panel);
}

}  // namespace game_scenes::menu_parts
