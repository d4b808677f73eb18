/*
 * Adds power to the saved hero in one step, then plays the gain as a countdown of count_power. The
 * ticks never touch the record, so a run cut short loses no points.
 */
#include "heroes/hero_add_power.h"

#include "core/event_manager.h"
#include "core/saturating.h"
#include "data/resources_load.h"

void Hero_add_power::on_created() {
    listen_while_visible<&Hero_add_power::Show>(Event_manager::add_power_event);
}

void Hero_add_power::Show(int hero_id, int points) {
    // Nothing to add (and a run of no ticks would divide by zero); a hero not owned cannot take power.
    if (points <= 0 || !Check_add(hero_id)) return;
    id = hero_id;
    count_power = points;
    if (icon_hero) icon_hero->picture = Resources_load::Check_Hero_Icon(id);
    Show_power(false);
    Show_name(false);
    new_orden = Check_order(false, id);
    if (Hero* hero = owned_record(false)) saturating_add(hero->power, points);
    // Spreads the run over the points: 40 points give a tick every 0.05 seconds.
    pacer_.start(run_seconds / static_cast<float>(points));
    // A Show during a run ends the earlier run, so two never count down the same count_power.
    stop_routine("IAdd_power");
    start_routine("IAdd_power", pacer_.interval(), [this] { return Show_power_tick(); });
    // Raised after the record has changed, because the hero list's badge recounts from the saved
    // power.
    Event_manager::new_hero_power_event.raise();
}

std::optional<float> Hero_add_power::Show_power_tick() {
    if (!reward_panel || !reward_panel->visible()) return std::nullopt;
    // Several ticks may be due in one call; count_power stops the loop at the last point.
    for (int n = pacer_.due(); n > 0 && count_power > 0; --n) {
        --count_power;
        Show_power(false);
        Event_manager::show_power_event.raise();
    }
    if (count_power <= 0) return std::nullopt;
    return pacer_.interval();
}
