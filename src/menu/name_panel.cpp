/*
 * Edits the badge and name as a draft of the profile. Show loads both from the save, after which
 * Chose changes only icon_n and typing changes only the input field. Ok alone writes them back, so
 * leaving the panel without it keeps the stored values.
 */
#include "menu/name_panel.h"

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "platform/engine/ui/layout.h"

void Name_panel::on_created() {
    if (icon_mass) {
        icon_list.clear();
        // A badge's place among the children is its number: the same index picks its picture, its
        // entry in icon_list and the value Ok stores in icon_hero_n.
        for (std::size_t i = 0; i < icon_mass->children().size(); ++i) {
            engine::game_object* badge = icon_mass->children()[i].get();
            icon_list.push_back(badge);
            if (auto* image = badge->get_component<engine::ui::image>())
                image->picture = Resources_load::Show_Icon_box(static_cast<int>(i));
        }
    }
    if (inputField) inputField->on_value_changed.connect(*this, [this](const std::string&) { Input_name(); });
    listen_while_visible<&Name_panel::Show>(Event_manager::open_name_panel_event);
    listen_while_visible<&Name_panel::Chose>(Event_manager::chose_icon_event);
}

void Name_panel::Show() {
    const bool later = Save::save.new_game;
    if (text_next_game) text_next_game->set_active(later);
    if (text_new_game) text_new_game->set_active(!later);
    Chose(Save::save.icon_hero_n);
    if (inputField) inputField->set_value(Save::save.name_hero);
    // Called directly, so the button's picture is right whether or not set_value raises the change
    // event.
    Input_name();
}

void Name_panel::Chose(int n) {
    // A stored badge number outside the badges on the panel (a damaged profile) frames the first one.
    if (n < 0 || n >= static_cast<int>(icon_list.size())) n = 0;
    // Set before the frame is checked, so Ok stores the choice even when there is no frame to
    // move.
    icon_n = n;
    if (!chose || icon_list.empty()) return;
    engine::game_object* badge = icon_list[static_cast<std::size_t>(n)];
    chose->set_parent(badge);
    engine::ui::stretch(*chose, -10, -10, -10, -10);
    chose->position = {};
    chose->scale = {1, 1};
}

void Name_panel::Input_name() {
    if (button_ok && inputField) button_ok->picture = inputField->value().empty() ? no_ok_s : ok_s;
}

void Name_panel::Ok() {
    // An empty name only changes the button's picture, so the tap still arrives here and has to be
    // refused.
    if (!inputField || inputField->value().empty()) {
        Event_manager::no_name_event.raise();
        return;
    }
    Save::save.icon_hero_n = icon_n;
    Save::save.name_hero = inputField->value();
    // Listeners still see the first-run flag on the first confirmation: it opens the main panel.
    Event_manager::new_name_event.raise();
    if (!Save::save.new_game) Save::save.new_game = true;
}
