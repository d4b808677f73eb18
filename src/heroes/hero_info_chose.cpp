/*
 * Draws one hero's card as owned or locked, and turns taps into events that carry its id.
 * Show_info reads the profile anew on each call, so it also serves as the refresh.
 */
#include "heroes/hero_info_chose.h"

#include "core/event_manager.h"
#include "data/resources_load.h"

namespace {
void show(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}
}  // namespace

void Hero_info_chose::on_created() {
    if (icon) icon->picture = Resources_load::Check_Hero_Icon(id);
}

void Hero_info_chose::Show_info() {
    // With an empty list the active id falls back to table row 0; Check_add keeps that hero from
    // being marked.
    show(chose, Check_id(true, id) == id && Check_add(id));
    if (Check_add(id)) {
        show(block, false);
        show(no_block, true);
        Show_power(false);
        Show_lv_power(false);
        Show_booty(false);
        Show_rank(false);
        if (icon) icon->tint = {1, 1, 1, 1};
    } else {
        if (icon) icon->tint = {0, 0, 0, 1};
        show(block, true);
        show(no_block, false);
    }
    Show_name(false);
    Color_rarity();
}

void Hero_info_chose::Chose() {
    Event_manager::chose_full_info_event.raise(id);
}

void Hero_info_chose::ChosePower() {
    Event_manager::chose_add_power_event.raise(id);
}
