/*
 * Shows one cell of the pass track and claims its reward. The cell's place among its siblings
 * becomes its id, which is both the level it needs and its index in the saved claim flags, so
 * reordering cells changes which flag each one uses. Init must run before Show or a claim, because
 * it sets that id. Add_reward marks the flag, raises the reward events and redraws through Show.
 */
#include "shop/pass_reward.h"

#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "shop/pass_rules.h"

namespace {
int icon_of(Type_Reward kind) {
    switch (kind) {
        case Type_Reward::chest:
            return 0;
        case Type_Reward::coins:
            return 1;
        case Type_Reward::cristal:
            return 2;
        case Type_Reward::power:
            return 3;
        case Type_Reward::hero:
            return 4;
        case Type_Reward::token:
            return 5;
        case Type_Reward::multiplier:
            return 6;
        case Type_Reward::bubbleGum:
            return 7;
        case Type_Reward::pass:
            break;
    }
    // Matches no icon index, so Init hides every icon.
    return -1;
}
}  // namespace

void Pass_reward::on_created() {
    listen_while_visible<&Pass_reward::Block>(Event_manager::check_ads_event);
    listen_while_visible<&Pass_reward::No_Block>(Event_manager::ignore_ads_event);
    listen_while_visible<&Pass_reward::No_Block>(Event_manager::close_ads_event);
}

void Pass_reward::on_visible() {
    Init();
    Show();
}

void Pass_reward::Init() {
    id = object().sibling_index();
    const int icon = icon_of(type_Reward);
    for (int i = 0; i < icon_count; ++i)
        if (auto* o = reward_icon[static_cast<std::size_t>(i)]) o->set_active(i == icon);
    if (!name_t) return;
    switch (type_Reward) {
        case Type_Reward::chest:
            name_t->set_key("Reward.Chest_" + std::to_string(reward_count));
            // A count outside chest_s leaves the picture as it is.
            if (chest_i && reward_count >= 0 && reward_count < static_cast<int>(chest_s.size()))
                chest_i->picture = chest_s[static_cast<std::size_t>(reward_count)];
            break;
        case Type_Reward::hero:
            name_t->set_key("Hero.Name_" + std::to_string(reward_count));
            break;
        case Type_Reward::multiplier:
            // The count is in hundredths and the division drops the rest: 300 reads X3.
            name_t->set("X" + std::to_string(reward_count / 100));
            break;
        case Type_Reward::pass:
            break;
        default:
            name_t->set(std::to_string(reward_count));
            break;
    }
}

void Pass_reward::Show() {
    const Save_json& s = Save::save;
    if (block) block->set_active(pass_active && !s.buy_pass);
    const auto& flags = pass_active ? s.pass_active_reward_add : s.pass_free_reward_add;
    // A flag list too short for this id reads as not taken; Add_reward lengthens it on a claim.
    const bool taken =
        id >= 0 && static_cast<std::size_t>(id) < flags.size() && flags[static_cast<std::size_t>(id)];
    if (add) add->set_active(taken);
}

void Pass_reward::Odds() {
    if (type_Reward == Type_Reward::chest && show_odds) show_odds(reward_count);
}

void Pass_reward::Add_reward() {
    if (block_click) return;
    Save_json& s = Save::save;
    // Level 4 opens ids 0 to 4, so cell 0 can be claimed from level 0.
    if (s.lv_pass_count < id) {
        Event_manager::no_token_event.raise();
        return;
    }
    auto& flags = pass_active ? s.pass_active_reward_add : s.pass_free_reward_add;
    if (id < 0 || id > pass_rules::levels) return;
    // Makes room before indexing; flags already present stay, and new ones start as unclaimed.
    if (flags.size() < static_cast<std::size_t>(pass_rules::cells)) flags.resize(pass_rules::cells, false);
    const auto i = static_cast<std::size_t>(id);
    if (!pass_active) {
        if (!flags[i]) {
            // Set before the events, so a listener that leads back here cannot have the reward
            // paid twice.
            flags[i] = true;
            Event_manager::addReward_event.raise(type_Reward, reward_count);
            Event_manager::addPassReward.raise(false, id);
        }
    } else if (s.buy_pass) {
        if (!flags[i]) {
            flags[i] = true;
            Event_manager::addReward_event.raise(type_Reward, reward_count);
            Event_manager::addPassReward.raise(true, id);
        }
    } else {
        // Without the pass the flag stays unset, so the reward can still be claimed after buying
        // it.
        Event_manager::no_pass_event.raise();
    }
    Show();
}
