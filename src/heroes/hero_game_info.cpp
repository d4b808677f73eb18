/*
 * Counts won booty into the active hero's record point by point, redrawing the rank and progress
 * as it goes. Add_booty starts a routine, Show_booty_tick adds the points that are due, and finish
 * raises the end event. remaining_ holds what is not yet in the record, so whatever ends a count
 * early must add it first.
 */
#include "heroes/hero_game_info.h"

#include "core/event_manager.h"
#include "core/saturating.h"
#include "core/save.h"

void Hero_game_info::on_created() {
    listen_while_visible<&Hero_game_info::Add_booty>(Event_manager::addReward_Booty_event);
}

void Hero_game_info::Add_booty(int count) {
    if (count <= 0) return;  // nothing to count (and the tick interval would divide by zero)
    Hero* hero = active_hero_record();
    if (!hero) return;
    // A second result while counting: the rest of the first is added first.
    if (counting_) saturating_add(hero->booty, remaining_);
    count_add = count;
    remaining_ = count;
    end_booty = hero->booty + count < 1 ? 0 : hero->booty + count;
    id = hero->id;
    Show_Hero(true);
    Show_rank(true);
    Show_booty_progress(true);
    counting_ = true;
    // The interval is two seconds divided by the gain: 200 points give 0.01 s each.
    pacer_.start(count_seconds / static_cast<float>(count));
    stop_routine("IAdd_booty");
    start_routine("IAdd_booty", pacer_.interval(), [this] { return Show_booty_tick(); });
}

std::optional<float> Hero_game_info::Show_booty_tick() {
    Hero* hero = active_hero_record();
    if (!hero || remaining_ <= 0) {
        finish();
        return std::nullopt;
    }
    // due() answers at least 1 and, after a slow frame, perhaps more than is left, so remaining_
    // also bounds the loop.
    for (int n = pacer_.due(); n > 0 && remaining_ > 0; --n) {
        saturating_add(hero->booty, 1);
        --remaining_;
        Show_rank(true);
        Show_booty_progress(true);
        Event_manager::show_booty_event.raise();
    }
    return pacer_.interval();
}

void Hero_game_info::finish() {
    if (!counting_) return;
    counting_ = false;
    remaining_ = 0;
    Event_manager::end_addBooty_event.raise();
}

void Hero_game_info::on_hidden() {
    if (!counting_) return;
    // The rest is added before finish, which sets remaining_ to 0.
    if (Hero* hero = active_hero_record()) saturating_add(hero->booty, remaining_);
    finish();
}
