/*
 * Redraws the active hero's card by comparing the profile with the last position, level and booty
 * drawn. Those start at -1, a value no valid list position has, so the first call draws the hero.
 */
#include "heroes/hero_main_panel_info.h"

#include "core/event_manager.h"
#include "core/save.h"

void Hero_main_panel_info::on_created() {
    listen_while_visible<&Hero_main_panel_info::Show_main_panel>(Event_manager::open_main_panel_event);
}

void Hero_main_panel_info::Show_main_panel() {
    const Hero& h = shown_record(true);
    if (Save::save.hero_active_n != show_orden) {
        // Color_rarity looks the hero up by id, so id must follow the active hero first.
        id = h.id;
        Show_Hero(true);
        Show_name(true);
        Color_rarity();
        show_orden = Save::save.hero_active_n;
    }
    if (h.power_lv != show_lv) {
        Show_lv_power(true);
        show_lv = h.power_lv;
    }
    if (h.booty != show_booty) {
        Show_booty(true);
        Show_rank(true);
        show_booty = h.booty;
    }
}

void Hero_main_panel_info::OpenFullInfo() {
    Event_manager::chose_full_info_event.raise(Check_id(true, id));
}
