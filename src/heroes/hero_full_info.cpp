/*
 * Fills the hero detail panel for the hero named by an event and runs that hero's level-up in two
 * halves. Open_panel sets id, orden and add first, because the drawing methods after it read them.
 * Up_LV checks the rules, keeps the hero in pending_id_ and raises an event; Hero_lv_up handles
 * the answering event, checks again, changes the profile and redraws. The rules themselves come
 * from hero_rules, and profile changes go straight into Save::save.
 */
#include "heroes/hero_full_info.h"

#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "heroes/hero_rules.h"
#include "platform/engine/animation.h"

namespace {
void show(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}
}  // namespace

void Hero_full_info::on_created() {
    listen_while_visible<&Hero_full_info::Open_panel>(Event_manager::chose_full_info_event);
    listen_while_visible<&Hero_full_info::Hero_lv_up>(Event_manager::hero_lv_up_event);
    show(lv_up_sun, false);
}

void Hero_full_info::Open_panel(int hero_id) {
    id = hero_id;
    // Check_order also answers 0 for a hero the profile lacks, so orden means something only while
    // add is true.
    orden = Check_order(false, id);
    add = Check_add(id);
    if (add) {
        show(block, false);
        show(no_block, true);
        refresh_owned();
        show(up_b, true);
        show(chose_b, true);
    } else {
        // A hero not owned has no record to read a level from, so the text is set to 1, the level
        // ShowChanceChestGame assumes for it too.
        if (power_lv_t) power_lv_t->set("1");
        show(chose_b, false);
        show(up_b, false);
        show(block, true);
        show(no_block, false);
    }
    Show_Hero(false);
    Show_name(false);
    ShowChanceChestGame();
    const Hero& row = table_row(id);
    if (description_t) description_t->set_key("Hero.Description_" + std::to_string(id));
    if (class_t) class_t->set_key("Hero.Class_" + std::to_string(row.class_n));
    Color_rarity();
    Stat();
    Rarity_text();
    Block_text();
}

// Show_power must run before Price: it sets new_lv, which Price reads to choose the button's tint.
// Call this for an owned hero, since the records are looked up by id in the profile.
void Hero_full_info::refresh_owned() {
    Show_power(false);
    Show_lv_power(false);
    Show_rank(false);
    Show_booty_progress(false);
    Price();
}

// First half of a level-up: it changes nothing in the profile. A refusal for power, crystals or
// coins raises its own notice event, and the top level is ignored silently.
void Hero_full_info::Up_LV() {
    // One level-up at a time: further taps wait for the gate to answer the first.
    if (pending_id_ >= 0 || !add) return;
    const auto& list = Save::save.list_hero;
    // orden was found when the panel opened, so it is checked against the list as it is now.
    if (orden < 0 || orden >= static_cast<int>(list.size())) return;
    switch (hero_rules::check_level_up(list[static_cast<std::size_t>(orden)], Save::save)) {
        case hero_rules::refusal::max_level:
            return;
        case hero_rules::refusal::no_power:
            Event_manager::no_power_event.raise();
            return;
        case hero_rules::refusal::no_crystals:
            Event_manager::no_cristal_event.raise();
            return;
        case hero_rules::refusal::no_coins:
            Event_manager::no_coint_event.raise();
            return;
        case hero_rules::refusal::none:
            break;
    }
    // Set before the event is raised: a listener that answers at once ends up in Hero_lv_up, which
    // returns early while pending_id_ is negative.
    pending_id_ = id;
    Event_manager::clickAdslvUp_event.raise();
}

// The gate's answer: the level-up of the hero that asked, checked again, since the profile may have
// changed while an ad was on screen (or another hero has been opened meanwhile).
void Hero_full_info::Hero_lv_up() {
    if (pending_id_ < 0) return;
    const int hero_id = pending_id_;
    // Cleared before the checks below can return, so a level-up that is refused here still lets
    // the next tap through.
    pending_id_ = -1;
    auto& list = Save::save.list_hero;
    Hero* hero = nullptr;
    // Searched by the remembered id, because orden follows the hero the panel shows now and that
    // may be another one.
    for (Hero& h : list)
        if (h.id == hero_id) hero = &h;
    if (!hero || !hero_rules::apply_level_up(*hero, Save::save)) return;
    // The numbers are redrawn only if the panel still shows the hero that was levelled; the flash
    // and the event below follow in either case.
    if (id == hero_id && add) {
        refresh_owned();
        ShowChanceChestGame();
    }
    show(lv_up_sun, true);
    if (auto* burst = lv_up_sun ? lv_up_sun->get_component<engine::animator>() : nullptr) burst->play("Open");
    invoke("Up_lv_false", flash_seconds, [this] { Up_lv_false(); });
    Event_manager::new_hero_power_event.raise();
}

void Hero_full_info::Up_lv_false() {
    show(lv_up_sun, false);
}

// The active hero is stored as a position in list_hero, not as an id. Without the add test, a hero
// not owned would select position 0, the first owned hero.
void Hero_full_info::Chose() {
    if (!add) return;
    Save::save.hero_active_n = orden;
    Event_manager::chose_hero_event.raise();
}

// Compares the price with the one currency that the level uses: leaving level 8 costs 1250 coins,
// leaving level 9 costs 400 crystals. Power is not looked at here; Price combines this with
// new_lv.
bool Hero_full_info::Check_Price() const {
    const Hero& h = shown_record(false);
    const int cost = hero_rules::level_price(h.power_lv);
    return (hero_rules::paid_in_crystals(h.power_lv) ? Save::save.cristals_count : Save::save.coint_count) >=
           cost;
}

void Hero_full_info::Price() {
    const Hero& h = shown_record(false);
    show(icon_price_10lv, hero_rules::paid_in_crystals(h.power_lv));
    // At the top level there is no price to show, so the method stops here, before the tint and
    // the price text are worked out.
    if (h.power_lv >= hero_rules::max_level) {
        if (lvUp_b) lvUp_b->interactable = false;
        show(max_lv, true);
        if (price_t) price_t->object().set_active(false);
        return;
    }
    // Below the top level the button keeps taking taps, so a tap that cannot level up says why (its
    // notice); it only looks disabled.
    if (lvUp_b) lvUp_b->interactable = true;
    if (lvUp_i)
        lvUp_i->tint =
            new_lv && Check_Price() ? engine::color{1, 1, 1, 1} : engine::color{0.6f, 0.6f, 0.6f, 1};
    show(max_lv, false);
    if (price_t) {
        price_t->object().set_active(true);
        price_t->set(std::to_string(hero_rules::level_price(h.power_lv)));
    }
}

// A hero not owned is shown as level 1 with one pip lit. An owned hero at level 4 lights pips 0 to
// 3.
void Hero_full_info::ShowChanceChestGame() {
    const int rarity = table_row(id).rarity;
    const int level = add ? shown_record(false).power_lv : 1;
    const int chance = hero_rules::chest_game_chance(rarity, level, add);
    if (chanceChestGame_t) chanceChestGame_t->set(std::to_string(chance) + "%");
    for (std::size_t i = 0; i < stat_chest.size(); ++i)
        show(stat_chest[i], add ? static_cast<int>(i) < level : i == 0);
}

void Hero_full_info::Stat() {
    const Hero& row = table_row(id);
    for (std::size_t s = 0; s < stats.size(); ++s) {
        // A row with fewer statistics than the panel has groups counts as 0 there, which hides
        // that group's pips.
        const int count = s < row.statistics.size() ? row.statistics[s] : 0;
        for (std::size_t i = 0; i < stats[s].size(); ++i) show(stats[s][i], static_cast<int>(i) < count);
    }
}

// The key depends on the id first: hero 0 has its own, heroes 1 to 11 share one, and from 12 on
// the table's rarity picks it.
void Hero_full_info::Rarity_text() {
    if (!rarity_t) return;
    if (id == 0)
        rarity_t->set_key("Hero.Rarity_0_1");
    else if (id <= 11)
        rarity_t->set_key("Hero.Rarity_0_2");
    else
        rarity_t->set_key("Hero.Rarity_" + std::to_string(table_row(id).rarity));
}

// Hero 0 gets no text, 1 to 10 use their own id in the key, 11 has a special key, and all later
// heroes share Block_11.
void Hero_full_info::Block_text() {
    if (!block_t) return;
    if (id == 0)
        block_t->set("");
    else if (id <= 10)
        block_t->set_key("Hero.Block_" + std::to_string(id));
    else if (id == 11)
        block_t->set_key("Hero.Block_10_2");
    else
        block_t->set_key("Hero.Block_11");
}
