#pragma once
// Script lines that belong to a subsystem: each registers its own in its own file.
#include "app/script_runner.h"

namespace app {

void register_profile_commands(script_runner& runner, engine::runtime& rt);   // dump profile
void register_keyboard_commands(script_runner& runner, engine::runtime& rt);  // type
void register_ads_commands(script_runner& runner, engine::runtime& rt);       // ads
void register_net_commands(script_runner& runner, engine::runtime& rt);       // net
void register_rewards_commands(script_runner& runner, engine::runtime& rt);   // dump chest
void register_world_commands(script_runner& runner, engine::runtime& rt);     // dump world, tap at
void register_notification_commands(script_runner& runner, engine::runtime& rt);  // dump notifications
void register_review_commands(script_runner& runner, engine::runtime& rt);        // review

inline void register_subsystem_commands(script_runner& runner, engine::runtime& rt) {
    register_profile_commands(runner, rt);
    register_keyboard_commands(runner, rt);
    register_ads_commands(runner, rt);
    register_net_commands(runner, rt);
    register_rewards_commands(runner, rt);
    register_world_commands(runner, rt);
    register_notification_commands(runner, rt);
    register_review_commands(runner, rt);
}

}  // namespace app
