/*
 * Draws the parts that hero displays share, from two sources: the profile's list for owned heroes
 * and the table for fixed data. Check_order turns the active flag or an id into a list position,
 * shown_record reads the record there, and owned_record gives it out for changing. Show_power also
 * leaves its verdict in new_lv, and Show_rank leaves rang and max, for derived displays to use.
 */
#include "heroes/hero_info_panel.h"

#include <string>

#include "core/save.h"
#include "data/resources_load.h"
#include "heroes/hero_rules.h"
#include "platform/engine/animation.h"

namespace {
// Lives as long as the program, so table_row can return a reference to it.
const Hero blank_hero{};

void set_text(engine::ui::text* t, const std::string& value) {
    if (t) t->set(value);
}
void set_bar(engine::ui::slider* bar, float max_value, float value) {
    if (!bar) return;
    bar->min_value = 0;
    bar->max_value = max_value;
    bar->set_value(value);
}
void show(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}
}  // namespace

// An id that is not found answers 0, which is also the first hero's position. Ask Check_add first
// when the difference matters. The active position is returned as stored, so callers check its
// range.
int Hero_info_panel::Check_order(bool active, int hero_id) const {
    const auto& list = Save::save.list_hero;
    if (active) return Save::save.hero_active_n;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id == hero_id) return static_cast<int>(i);
    return 0;
}

int Hero_info_panel::Check_id(bool active, int hero_id) const {
    if (!active) return hero_id;
    return shown_record(true).id;
}

bool Hero_info_panel::Check_add(int hero_id) {
    for (const Hero& h : Save::save.list_hero)
        if (h.id == hero_id) return true;
    return false;
}

// The id is used directly as the row's index, so the table must be kept in id order.
const Hero& Hero_info_panel::table_row(int hero_id) {
    const auto& table = Resources_load::list_hero;
    if (hero_id < 0 || hero_id >= static_cast<int>(table.size())) return blank_hero;
    return table[static_cast<std::size_t>(hero_id)];
}

// The reference points into the profile's list or the table; do not keep it across a change to
// either. An active position outside the list falls back to table row 0.
const Hero& Hero_info_panel::shown_record(bool active) const {
    const auto& list = Save::save.list_hero;
    const int order = Check_order(active, id);
    if (order >= 0 && order < static_cast<int>(list.size())) return list[static_cast<std::size_t>(order)];
    return table_row(active ? 0 : id);
}

Hero* Hero_info_panel::owned_record(bool active) {
    auto& list = Save::save.list_hero;
    // Without this test an id the profile lacks would get position 0, and the caller would change
    // the first hero's record.
    if (!active && !Check_add(id)) return nullptr;
    const int order = Check_order(active, id);
    if (order < 0 || order >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(order)];
}

void Hero_info_panel::Show_name(bool active) {
    if (name_t) name_t->set_key("Hero.Name_" + std::to_string(Check_id(active, id)));
}

void Hero_info_panel::Show_Hero(bool active) {
    const auto picture = Resources_load::Show_Hero(Check_id(active, id));
    if (hero_i) hero_i->picture = picture;
    if (hero_turn) hero_turn->picture = picture;
}

// Sets the text, bar and ready state together. At level 3 the need is 40, so 50 power shows
// "50/40" and turns the ready state on. The top level needs nothing more, so it shows a full bar
// with the ready state off.
void Hero_info_panel::Show_power(bool active) {
    const Hero& h = shown_record(active);
    if (h.power_lv >= hero_rules::max_level) {
        ShowPowerFalse();
        if (power_t) power_t->set_key("Hero.Max");
        set_bar(slider_power, 1, 1);
        return;
    }
    const int needed = hero_rules::power_needed(h.power_lv);
    if (h.power >= needed)
        ShowPowerTrue();
    else
        ShowPowerFalse();
    set_text(power_t, std::to_string(h.power) + "/" + std::to_string(needed));
    set_bar(slider_power, static_cast<float>(needed), static_cast<float>(h.power));
}

void Hero_info_panel::Show_lv_power(bool active) {
    set_text(power_lv_t, std::to_string(shown_record(active).power_lv));
}

void Hero_info_panel::Show_booty(bool active) {
    set_text(booty_t, std::to_string(shown_record(active).booty));
}

// The bar measures progress inside the current band, not from zero: booty 130 is rank 9, band 120
// to 140, so the bar stands at 10 of 20, with rang 8 and max 140.
void Hero_info_panel::Show_rank(bool active) {
    const int booty = shown_record(active).booty;
    const hero_rules::rank_band band = hero_rules::rank_of(booty);
    rang = band.rank - 1;
    max = band.target;
    set_text(rank_t, std::to_string(band.rank));
    // The last rank has no range left: a full bar, as the power bar shows at the top level.
    if (band.target <= band.band_start)
        set_bar(slider_rank, 1, 1);
    else
        set_bar(slider_rank, static_cast<float>(band.target - band.band_start),
                static_cast<float>(booty - band.band_start));
}

// Unlike the rank bar, the text uses whole totals: booty 130 reads "130/140". From 1500 on it
// reads as the maximum.
void Hero_info_panel::Show_booty_progress(bool active) {
    const int booty = shown_record(active).booty;
    if (booty >= hero_rules::max_rank_booty) {
        if (booty_t) booty_t->set_key("Hero.Max");
        return;
    }
    set_text(booty_t, std::to_string(booty) + "/" + std::to_string(hero_rules::rank_of(booty).target));
}

// Works from id, not from the active hero, so id must be set first. chrom is hidden at the start
// so that a display moving from a rarity 6 hero to another does not keep it.
void Hero_info_panel::Color_rarity() {
    show(chrom, false);
    const int rarity = table_row(id).rarity;
    if (hero_rules::has_rarity_colour(rarity)) {
        if (rarity_i) rarity_i->tint = hero_rules::rarity_colour(rarity);
    } else if (rarity == 6) {
        show(chrom, true);
    }
}

// new_lv means enough power for the next level; it says nothing about the price.
void Hero_info_panel::ShowPowerTrue() {
    new_lv = true;
    show(anima_power, true);
    if (auto* glow = anima_power ? anima_power->get_component<engine::animator>() : nullptr)
        glow->play("Idle");
    if (slider_power) slider_power->fill = ready_colour;
    show(icon_up_power_lv, true);
}

void Hero_info_panel::ShowPowerFalse() {
    new_lv = false;
    show(anima_power, false);
    if (slider_power) slider_power->fill = normal_colour;
    show(icon_up_power_lv, false);
}
