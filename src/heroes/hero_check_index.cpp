#include "heroes/hero_check_index.h"

#include <algorithm>
#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "platform/engine/runtime.h"

void Hero_check_index::on_created() {
    listen_while_visible<&Hero_check_index::Show>(Event_manager::open_hero_panel_event);
    listen_while_visible<&Hero_check_index::Check_up_lv>(Event_manager::new_hero_power_event);
    listen_while_visible<&Hero_check_index::Close_Hero>(Event_manager::open_main_panel_event);
    hero.clear();
    if (mass_hero) {
        for (const auto& child : mass_hero->children())
            if (auto* entry = child->get_component<Hero_info_chose>()) hero.push_back(entry);
    }
    for (std::size_t i = 0; i < hero.size(); ++i) hero[i]->id = static_cast<int>(i);
    count_scrooll_hero = static_cast<int>(hero.size()) / row_length + 1;
    scroll_value = 1.0f / static_cast<float>(count_scrooll_hero);
    if (scrollbar) scrollbar->on_value_changed.connect<&Hero_check_index::Scroll>(this);
}

void Hero_check_index::Init() {
    Check_up_lv();
}

void Hero_check_index::Check_up_lv() {
    int count = 0;
    for (const Hero& h : Save::save.list_hero) {
        if (h.power_lv < 1 || h.power_lv > static_cast<int>(up_lv_power.size()) - 1) continue;
        if (h.power >= up_lv_power[static_cast<std::size_t>(h.power_lv - 1)]) ++count;
    }
    if (count_hero_up_lv) count_hero_up_lv->set_active(count > 0);
    if (count > 0 && count_hero_up_lv_t) count_hero_up_lv_t->set(std::to_string(count));
}

void Hero_check_index::Show() {
    int owned = 0;
    for (Hero_info_chose* entry : hero)
        if (Hero_info_panel::Check_add(entry->id)) ++owned;
    if (count_hero_t) count_hero_t->set(std::to_string(owned) + "/" + std::to_string(hero.size()));
    // From the last id down, each owned hero goes to the front: owned heroes first, in id order.
    for (auto it = hero.rbegin(); it != hero.rend(); ++it)
        if (Hero_info_panel::Check_add((*it)->id)) (*it)->object().set_sibling_index(0);
    if (!open && mass_hero) {
        decode_opening_icons();
        // The first row now, the next ones in the frames after this one's (update).
        opening_rows = 0;
        opening_wait = true;
        show_opening_row();
        if (scrollbar) scrollbar->set_value(1);
    }
    open = true;
}

void Hero_check_index::update() {
    if (!open || opening_rows >= first_shown / row_length) return;
    if (opening_wait) {
        opening_wait = false;  // the frame that draws the first row
        return;
    }
    show_opening_row();
}

// The icons of the opening's rows go to the picture workers now, so the frames that show the next rows
// find them decoded instead of decoding them themselves.
void Hero_check_index::decode_opening_icons() {
    const auto& children = mass_hero->children();
    const auto& pictures = engine::runtime::current().resources();
    for (std::size_t i = 0; i < children.size() && i < static_cast<std::size_t>(first_shown); ++i)
        if (auto* entry = children[i]->get_component<Hero_info_chose>(); entry && entry->icon)
            pictures.decode_ahead(entry->icon->picture);
}

void Hero_check_index::show_opening_row() {
    if (!mass_hero) return;
    const auto& children = mass_hero->children();
    const int from = opening_rows * row_length;
    const int to = std::min<int>(from + row_length, static_cast<int>(children.size()));
    for (int i = from; i < to; ++i) children[static_cast<std::size_t>(i)]->set_active(true);
    ++opening_rows;
}

void Hero_check_index::Close_Hero() {
    if (!open) return;
    if (mass_hero)
        for (const auto& child : mass_hero->children()) child->set_active(false);
    open = false;
    if (scrollbar) scrollbar->set_value(0.9999f);
}

// Rows of three appear as the bar goes down; the last row stops at the last entry. A closed list
// stays hidden, whatever its bar is set to on closing.
void Hero_check_index::Scroll(float value) {
    if (!mass_hero || !open) return;
    const auto& children = mass_hero->children();
    const int total = static_cast<int>(children.size());
    int next = 0;
    for (int i = count_scrooll_hero; i >= 0; --i) {
        if (value > scroll_value * static_cast<float>(i + 2)) continue;
        // An opening's first rows keep their frame (update).
        const bool opening_row =
            next / row_length < first_shown / row_length && next / row_length >= opening_rows;
        for (int k = 0; k < row_length && next < total; ++k, ++next)
            if (!opening_row) children[static_cast<std::size_t>(next)]->set_active(true);
    }
}
