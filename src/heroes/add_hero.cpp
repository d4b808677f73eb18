/*
 * Fills the new-hero view when the add-hero event arrives while the view is visible. Show stores
 * the hero id first, because Rarity_hero works from that member, not from a parameter. The owned
 * number comes from the save and the total from the hero templates.
 */
#include "heroes/add_hero.h"

#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "platform/engine/runtime.h"

void Add_hero::on_created() {
    listen_while_visible<&Add_hero::Show>(Event_manager::add_hero_event);
}

void Add_hero::Show(int hero_id) {
    id = hero_id;
    if (icon) icon->picture = Resources_load::Check_Hero_Icon(id);
    orden = Check_order(false, id);
    if (info_t) info_t->set_key("AddHero.Unlock");
    Rarity_hero();
    Show_name(false);
    Show_Hero(false);
    Color_rarity();
    // Copied after Color_rarity has run, so the label takes the tint rarity_i has at that point.
    if (rarity_t && rarity_i) rarity_t->tint = rarity_i->tint;
}

int Add_hero::Count_rarity(int rarity) {
    int count = 0;
    for (const Hero& h : Save::save.list_hero)
        if (h.rarity == rarity) ++count;
    return count;
}

// "owned/total name"; the rarity-0 line leaves one hero of that rarity out of the owned count.
void Add_hero::Rarity_hero() {
    if (!rarity_t) return;
    // Hero 0 has its own text, without an owned/total count.
    if (id == 0) {
        rarity_t->set_key("Hero.Rarity_0_1");
        return;
    }
    const int r = table_row(id).rarity;
    if (r < 0 || r > 6) return;
    // With three rarity-0 heroes owned, the line shows 2.
    const int owned = r == 0 ? Count_rarity(0) - 1 : Count_rarity(r);
    const std::string name_key = r == 0 ? "Hero.Rarity_0_2" : "Hero.Rarity_" + std::to_string(r);
    // Without a running engine the key itself stands in for the translated name.
    const std::string name =
        engine::runtime::has_current() ? engine::runtime::current().localization().text(name_key) : name_key;
    rarity_t->set(std::to_string(owned) + "/" + std::to_string(Resources_load::Count_Rarity_Hero(r)) + " " +
                  name);
}
