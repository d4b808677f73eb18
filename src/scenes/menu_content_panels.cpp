// The full-screen and overlay panels whose content comes with the heroes, rewards, shop, mini-game
// and mail screens. Each is authored here with its title (and the navigation it owns), so it opens
// and closes today; the screens add their content inside.
#include <functional>

#include "menu/input_field_custom.h"
#include "menu/scroll_open.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/scroll.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"
#include "services/send_panel.h"

namespace game_scenes::menu_parts {

namespace {
// An overlay card's title keeps as far from the left edge as its close button takes on the right, so
// a long one wraps between them instead of running into the cross.
constexpr float card_title_width = 900 - 2 * 170;

engine::game_object& wide_button(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                                 engine::vec2 position, const std::string& picture, const std::string& key,
                                 std::function<void()> action) {
    engine::game_object& b = scene_kit::placed(parent, name, anchor, position, {760, 140});
    scene_kit::image(b, picture);
    scene_kit::animated_button(b, std::move(action));
    scene_kit::caption(b, key, 48);
    return b;
}

engine::game_object& close_button(engine::game_object& card, const std::string& name,
                                  std::function<void()> action) {
    engine::game_object& close = scene_kit::placed(card, name, {1, 0}, {-90, 90}, {120, 120});
    scene_kit::image(close, "UI/Round_button");
    engine::game_object& icon = scene_kit::filled(close, "Icon", 26, 26, 26, 26);
    scene_kit::image(icon, "UI/Close").raycast_target = false;
    scene_kit::animated_button(close, std::move(action));
    return close;
}

// How to play: the six paragraphs in a list that opens at its top.
void rules_text(engine::game_object& panel) {
    engine::game_object& view = scene_kit::filled(panel, "Rules_view", 60, 320, 60, 110);
    scene_kit::image(view, "UI/Panel_dark", {1, 1, 1, 0.85f});
    constexpr int paragraphs = 6;
    constexpr float paragraph_height = 235;
    const list_parts list = upright_list(view, "Content", 40 + paragraph_height * paragraphs);
    engine::game_object& content = list.content;
    for (int i = 0; i < paragraphs; ++i) {
        engine::game_object& p = scene_kit::placed(
            content, "Rule_" + std::to_string(i + 1), {0.5f, 0},
            {0, 40 + paragraph_height * (static_cast<float>(i) + 0.5f)}, {860, paragraph_height - 30});
        auto& t = scene_kit::label(p, "UI.Rules_" + std::to_string(i + 1), 44);
        t.align = engine::ui::text_align::left;
        t.outline = true;
    }
    view.add_component<Scroll_open>().scroll_bar = &list.bar;
}
engine::ui::input_field& feedback_field(engine::game_object& panel, const std::string& name, float top,
                                        float height, const std::string& hint_key) {
    // Placed by its centre: `top` is where its upper edge goes.
    engine::game_object& o = scene_kit::placed(panel, name, {0.5f, 0}, {0, top + height / 2}, {900, height});
    scene_kit::image(o, "UI/Input_field");
    auto& field = o.add_component<engine::ui::input_field>();
    auto& letters = scene_kit::plain_text(o, "", 48, scene_kit::ink);
    letters.align = engine::ui::text_align::left;
    field.placeholder_key = hint_key;
    o.add_component<InputFieldCustom>().inputField = &field;
    return field;
}

// The reply address, the message and Send. Send_panel sits beside the panel, under the canvas, so it
// hears the request that opens the panel while the panel is still hidden.
void feedback_form(menu_context& menu, engine::game_object& panel) {
    auto& sender = scene_kit::filled(menu.canvas, "Send_panel").add_component<Send_panel>();
    sender.input_mail = &feedback_field(panel, "input_mail", 380, 130, "UI.Feedback_Mail");
    sender.input_text = &feedback_field(panel, "input_text", 560, 560, "UI.Feedback_Message");
    sender.input_mail->character_limit = 254;
    sender.input_text->character_limit = static_cast<int>(Send_panel::message_limit);
    wide_button(panel, "Send_panel.Send_start", {0.5f, 0}, {0, 1230}, "UI/Button_green", "UI.Feedback_Send",
                [&sender] { sender.Send_start(); });
}

}  // namespace

void build_content_panels(menu_context& menu) {
    Panel_Manager& m = menu.manager;

    m.rules_panel = &full_screen_panel(menu, "rules_panel", "UI.Rules");
    rules_text(*m.rules_panel);

    m.send_panel = &full_screen_panel(menu, "send_panel", "UI.Feedback_Title");
    feedback_form(menu, *m.send_panel);
    wide_button(*m.send_panel, "Panel_Manager.Open_manual_panel", {0.5f, 1}, {0, -220}, "UI/Button",
                "UI.Manual_Title", [&m] { m.Open_manual_panel(); });
}

void build_overlay_panels(menu_context& menu) {
    Panel_Manager& m = menu.manager;
    // The feedback panel's help page.
    engine::game_object& manual = scene_kit::filled(menu.canvas, "manual_panel");
    manual.set_active(false);
    engine::game_object& manual_card = overlay_card(manual, {900, 820});
    panel_title(manual_card, "Title", "UI.Manual_Title", 30, card_title_width, 60, 150);
    engine::game_object& text = scene_kit::filled(manual_card, "Text", 60, 230, 60, 60);
    auto& t = scene_kit::label(text, "UI.Manual_Text", 44, scene_kit::ink);
    t.align = engine::ui::text_align::left;
    close_button(manual_card, "Panel_Manager.Close_manual_panel", [&m] { m.Close_manual_panel(); });
    m.manual_panel = &manual;
}

}  // namespace game_scenes::menu_parts
