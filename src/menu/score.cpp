/*
 * Copies three counts from the profile into the bar's texts, at Init and again on each event
 * subscribed in on_created.
 */
#include "menu/score.h"

#include <string>

#include "core/event_manager.h"
#include "core/save.h"

void Score::on_created() {
    listen_while_visible<&Score::New_Score>(Event_manager::close_addReward_event);
    listen_while_visible<&Score::New_Score>(Event_manager::buy_lv_pass_event);
    listen_while_visible<&Score::New_Score>(Event_manager::new_hero_power_event);
    listen_while_visible<&Score::New_Score>(Event_manager::chose_background_event);
}

void Score::Init() {
    New_Score();
}

// Rewrites the full counts instead of adding differences, so one refresh catches up on all earlier
// changes.
void Score::New_Score() {
    const Save_json& s = Save::save;
    if (cristal_t) cristal_t->set(std::to_string(s.cristals_count));
    if (coint_t) coint_t->set(std::to_string(s.coint_count));
    if (bubbleGum_t) bubbleGum_t->set(std::to_string(s.food_count));
}
