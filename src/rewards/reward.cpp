/*
 * Fills one reward row from the table and keeps its bar, mark and tint in step with the saved
 * booty and claim flags. The table data is read on the first on_visible; that call and later ones
 * then run Check_Reward, which works out the row's state from the profile. Add_reward relies on
 * that state: it tests block_click, the claim flag and active, sets the flag in
 * Save::save.reward_add, redraws the row, and last asks for the reward through addReward_event.
 */
#include "rewards/reward.h"

#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"

namespace {
void set_shown(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}
}  // namespace

void Reward::on_created() {
    // From check_ads_event on, Add_reward ignores calls until either of the next two events clears
    // block_click.
    listen_while_visible<&Reward::Block>(Event_manager::check_ads_event);
    listen_while_visible<&Reward::No_Block>(Event_manager::ignore_ads_event);
    listen_while_visible<&Reward::No_Block>(Event_manager::close_ads_event);
}

void Reward::on_visible() {
    // Init_Reward must come first: ShowReward switches on the type_reward it sets, and
    // Check_Reward compares the booty with its reward_Excel.
    if (!set_up_) {
        set_up_ = true;
        Init_Reward();
        ShowReward();
    }
    Check_Reward();
}

void Reward::Odds() {
    if (type_reward == Type_Reward::chest && show_odds) show_odds(reward_Excel.reward_count);
}

void Reward::Init_Reward() {
    // The row's place among its siblings picks its table entry, so reordering the children changes
    // which reward each one shows.
    reward_Excel = Resources_load::Show_Reward(object().sibling_index());
    // The table's check at start refuses a kind it does not know, so this reads every row.
    type_reward = type_reward_from_name(reward_Excel.reward_type).value_or(Type_Reward::coins);
    // For a chest or a hero, reward_count picks a name and a picture and is not an amount, so it
    // is not printed.
    if (type_reward != Type_Reward::chest && type_reward != Type_Reward::hero &&
        type_reward != Type_Reward::multiplier && reward_t)
        reward_t->set(std::to_string(reward_Excel.reward_count));
    if (booty_t) booty_t->set(std::to_string(reward_Excel.booty_count));
    if (slider) {
        slider->min_value = 0;
        // The bar spans just this row's stretch of the road: with thresholds 200 and 300 it runs
        // from 0 to 100, and a booty of 250 puts it at 50 in Check_Reward.
        slider->max_value = static_cast<float>(reward_Excel.booty_count - reward_Excel.booty_count_prev);
    }
}

void Reward::ShowReward() {
    // -1 matches no icon index, so pass and bubbleGum, which set neither icon nor key, hide all
    // the icons and leave the name as it was.
    int icon = -1;
    std::string key;
    switch (type_reward) {
        case Type_Reward::chest:
            key = "Reward.Chest_" + std::to_string(reward_Excel.reward_count);
            icon = 0;
            // chest_s holds five pictures; a count outside 0 to 4 keeps the current one.
            if (chest_i && reward_Excel.reward_count >= 0 && reward_Excel.reward_count < 5)
                chest_i->picture = chest_s[static_cast<std::size_t>(reward_Excel.reward_count)];
            break;
        case Type_Reward::hero:
            key = "Hero.Name_" + std::to_string(reward_Excel.reward_count);
            icon = 6;
            if (hero_i) hero_i->picture = Resources_load::Show_Hero(reward_Excel.reward_count);
            break;
        case Type_Reward::cristal:
            key = "Reward.Cristal";
            icon = 2;
            break;
        case Type_Reward::power:
            key = "Reward.Power";
            icon = 3;
            break;
        case Type_Reward::coins:
            key = "Reward.Coint";
            icon = 1;
            break;
        case Type_Reward::token:
            key = "Reward.Token";
            icon = 4;
            break;
        case Type_Reward::multiplier:
            key = "Reward.Multi";
            icon = 5;
            break;
        case Type_Reward::pass:
        case Type_Reward::bubbleGum:
            break;
    }
    if (!key.empty() && name_t) name_t->set_key(key);
    for (int i = 0; i < icon_count; ++i) set_shown(reward_icon[static_cast<std::size_t>(i)], i == icon);
}

// An id outside the saved flags counts as unclaimed, so Add_reward repeats the range check before
// it writes.
bool Reward::claimed() const {
    const auto& flags = Save::save.reward_add;
    const int id = reward_Excel.id;
    return id >= 0 && id < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(id)];
}

void Reward::Check_Reward() {
    const int booty = Save::save.booty_count;
    if (slider) {
        if (slider->max_value <= slider->min_value) {
            // A row without a range (a damaged table) shows a full bar rather than dividing by zero.
            slider->max_value = 1;
            slider->set_value(1);
        } else {
            slider->set_value(static_cast<float>(booty - reward_Excel.booty_count_prev));
        }
    }
    if (booty < reward_Excel.booty_count) {
        if (reward_ok_panel) reward_ok_panel->object().set_active(false);
        return;
    }
    if (reward_ok_panel) reward_ok_panel->object().set_active(true);
    if (claimed()) {
        set_shown(reward_ok, true);
        active = false;
        if (reward_ok_panel) reward_ok_panel->tint = claimed_colour;
        if (anima) anima->play("Normal");
    } else {
        set_shown(reward_ok, false);
        active = true;
        if (reward_ok_panel) reward_ok_panel->tint = active_colour;
        if (anima) anima->play("Active");
    }
}

void Reward::Add_reward() {
    if (block_click || claimed()) return;
    // Claimed rows have already returned, so this is a row that the last Check_Reward found below
    // its threshold.
    if (!active) {
        Event_manager::no_booty_event.raise();
        return;
    }
    auto& flags = Save::save.reward_add;
    const int id = reward_Excel.id;
    if (id < 0 || id >= static_cast<int>(flags.size())) return;
    flags[static_cast<std::size_t>(id)] = true;  // before the grant: a row pays once
    // With the flag already set this takes the claimed branch, so active is false before the
    // listeners of addReward_event run.
    Check_Reward();
    Event_manager::addReward_event.raise(type_reward, reward_Excel.reward_count);
}
