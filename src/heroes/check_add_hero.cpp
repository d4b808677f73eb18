/*
 * Searches the saved hero list for the id; an empty list answers false.
 */
#include "heroes/check_add_hero.h"

#include "core/save.h"

bool Check_Add_Hero::Check_Hero(int id) {
    for (const Hero& h : Save::save.list_hero)
        if (h.id == id) return true;
    return false;
}
