/*
 * Shows the saved booty and claim flags as a total, a bar, a league icon and badges, and switches
 * the road's rows on and off. on_created collects the Reward rows and derives the scroll step from
 * their number, so it must run before Scroll. New_booty redraws the figures from Save::save, while
 * Scroll turns rows on and Close_Reward turns the later ones off; scrolling back up hides nothing.
 */
#include "rewards/rewards_panel.h"

#include <algorithm>
#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"

namespace {
void set_shown(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}
bool claimed(int row) {
    const auto& flags = Save::save.reward_add;
    return row >= 0 && row < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(row)];
}
}  // namespace

void Rewards_panel::on_created() {
    listen_while_visible<&Rewards_panel::New_booty>(Event_manager::openReward_event);
    listen_while_visible<&Rewards_panel::Open_Reward>(Event_manager::open_rewards_panel_event);
    listen_while_visible<&Rewards_panel::Close_Reward>(Event_manager::open_main_panel_event);
    list_reward.clear();
    if (reward_mass)
        for (const auto& child : reward_mass->children())
            if (auto* row = child->get_component<Reward>()) list_reward.push_back(row);
    // The added 1 keeps the division below from dividing by zero when there are no rows. Twenty
    // rows give 20 / 6 + 1 = 4 steps of 0.25.
    count_scrooll_hero = static_cast<int>(list_reward.size()) / rows_per_step + 1;
    scroll_value = 1.0f / static_cast<float>(count_scrooll_hero);
    if (scrollbar) scrollbar->on_value_changed.connect<&Rewards_panel::Scroll>(this);
}

// Lower bounds are inclusive: 999 is league 1 and 1000 is league 2. The result also indexes
// icon_rand, whose slot 0 is therefore not used by League.
int Rewards_panel::league_of(int booty) {
    if (booty < 1000) return 1;
    if (booty < 2000) return 2;
    if (booty < 3000) return 3;
    if (booty < 4000) return 4;
    if (booty < 6000) return 5;
    if (booty < 8000) return 6;
    if (booty < 15000) return 7;
    return 8;
}

void Rewards_panel::New_booty() {
    if (booty_t) booty_t->set(std::to_string(Save::save.booty_count));
    Icon_next();
    League();
    Icon_add();
}

void Rewards_panel::Icon_next() {
    const auto& rows = Resources_load::reward_List.reward_list;
    const int booty = Save::save.booty_count;
    for (const Reward_Excel& r : rows) {
        // The first unclaimed row above the booty, in table order, is the next goal. When there is
        // none, the bar and icons stay as they were.
        if (r.booty_count <= booty || claimed(r.id)) continue;
        if (slider) {
            slider->min_value = 0;
            slider->max_value = static_cast<float>(std::max(1, r.booty_count - r.booty_count_prev));
            slider->set_value(static_cast<float>(booty - r.booty_count_prev));
        }
        Close_all_reward_next();
        // A negative id turns into a huge unsigned value, so the single bound check refuses it
        // too.
        const std::size_t at = static_cast<std::size_t>(r.id);
        if (at < icon_reward_next.size()) set_shown(icon_reward_next[at], true);
        return;
    }
}

void Rewards_panel::Open_Reward() {
    // A repeated open event refreshes the figures but keeps the scroll position.
    if (!open && scrollbar) scrollbar->set_value(1);
    open = true;
    New_booty();
}

void Rewards_panel::Close_Reward() {
    if (!open) return;
    for (std::size_t i = rows_always_live; i < list_reward.size(); ++i)
        list_reward[i]->object().set_active(false);
    open = false;
    // Leaves the bar just off 1, so setting it to 1 at the next opening is a real change of value.
    if (scrollbar) scrollbar->set_value(0.9999f);
}

void Rewards_panel::Scroll(float value) {
    int groups = 0;
    // The fewer steps the value has left, the more thresholds it passes. With 57 rows there are 10
    // steps of 0.1: a value of 0.55 is under 0.6 to 1.3, which makes 8 groups or 48 rows.
    for (int i = 0; i < count_scrooll_hero; ++i)
        if (value <= scroll_value * static_cast<float>(i + 4)) ++groups;
    // The last group may be short: the rows end where the road does.
    const std::size_t shown = std::min(list_reward.size(), static_cast<std::size_t>(groups * rows_per_step));
    for (std::size_t i = 0; i < shown; ++i) list_reward[i]->object().set_active(true);
}

void Rewards_panel::League() {
    for (engine::game_object* icon : icon_rand) set_shown(icon, false);
    set_shown(icon_rand[static_cast<std::size_t>(league_of(Save::save.booty_count))], true);
}

void Rewards_panel::Icon_add() {
    // Hidden first, so the badge stays off when no reached row is left unclaimed.
    set_shown(reward_add, false);
    const int booty = Save::save.booty_count;
    for (const Reward_Excel& r : Resources_load::reward_List.reward_list) {
        if (claimed(r.id) || booty < r.booty_count) continue;
        Close_all_reward_add();
        const std::size_t at = static_cast<std::size_t>(r.id);
        if (at < icon_reward_add.size()) set_shown(icon_reward_add[at], true);
        set_shown(reward_add, true);
        return;
    }
}

void Rewards_panel::Close_all_reward_add() {
    for (engine::game_object* icon : icon_reward_add) set_shown(icon, false);
}

void Rewards_panel::Close_all_reward_next() {
    for (engine::game_object* icon : icon_reward_next) set_shown(icon, false);
}
