/*
 * Shows the player's name on the colour choices and tints the button whose text colour equals the
 * stored one. The chosen colour is kept in the save: New_Color copies the given text's tint there,
 * and Show_Name reads it back.
 */
#include "menu/color_name_panel.h"

#include <algorithm>

#include "core/event_manager.h"
#include "core/save.h"

void Color_Name_Panel::on_created() {
    if (mass) {
        const std::size_t n = std::min<std::size_t>(mass->children().size(), choice_count);
        // Slots without a matching child stay null, which Show_Name tolerates.
        for (std::size_t i = 0; i < n; ++i) {
            engine::game_object& choice = *mass->children()[i];
            button_mass[i] = choice.get_component<engine::ui::image>();
            engine::game_object* first = choice.child(0);
            name_mass[i] = first ? first->get_component<engine::ui::text>() : nullptr;
        }
    }
    listen_while_visible<&Color_Name_Panel::Show_Name>(Event_manager::open_color_name_panel_event);
}

bool Color_Name_Panel::Same_color(const engine::color& a, const engine::color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // One 8-bit step in one channel, 1/255, squares to about 0.000015, far above the limit, so
    // neighbouring shades stay distinct.
    return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

void Color_Name_Panel::Show_Name() {
    const Name_color& stored = Save::save.color_name;
    const engine::color wanted{stored.r, stored.g, stored.b, stored.a};
    for (int i = 0; i < choice_count; ++i) {
        engine::ui::text* name = name_mass[static_cast<std::size_t>(i)];
        engine::ui::image* button = button_mass[static_cast<std::size_t>(i)];
        if (name) name->set(Save::save.name_hero);
        if (button) button->tint = normal_color;
        if (name && button && Same_color(name->tint, wanted)) button->tint = highlight_color;
    }
}

void Color_Name_Panel::New_Color(engine::ui::text* new_color) {
    if (!new_color) return;
    const engine::color& c = new_color->tint;
    Save::save.color_name = {c.r, c.g, c.b, c.a};
    // The save must already hold the new colour, since Show_Name compares against it.
    Show_Name();
    Event_manager::new_color_name_event.raise();
}
