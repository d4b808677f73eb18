#include "menu/statistics_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "core/saturating.h"
#include "data/resources_load.h"

void Statistics_panel::on_created() {
    listen_while_visible<&Statistics_panel::Show_stats>(Event_manager::open_statistics_panel_event);
    listen_while_visible<&Statistics_panel::New_name>(Event_manager::new_name_event);
    listen_while_visible<&Statistics_panel::New_name>(Event_manager::new_color_name_event);
    listen_while_visible<&Statistics_panel::Add_Reward>(Event_manager::addReward_event);
    listen_while_visible<&Statistics_panel::Ads>(Event_manager::showAdsReward_event);
    listen_while_visible<&Statistics_panel::Add_Coint>(Event_manager::new_coint_event);
    listen_while_visible<&Statistics_panel::Game>(Event_manager::openMiniGame_event);
}

// On the first run there is no name yet: the card fills in at the first confirmed name.
void Statistics_panel::Init() {
    if (Save::save.new_game) New_name();
}

void Statistics_panel::New_name() {
    const Save_json& s = Save::save;
    const auto badge = Resources_load::Show_Icon_box(s.icon_hero_n);
    const engine::color colour{s.color_name.r, s.color_name.g, s.color_name.b, s.color_name.a};
    for (auto* icon : {icon_stats, icon_main})
        if (icon) icon->picture = badge;
    for (auto* name : {name_stats, name_stats_2, name_main}) {
        if (!name) continue;
        name->set(s.name_hero);
        name->tint = colour;
    }
}

void Statistics_panel::Show_stats() {
    const Save_json& s = Save::save;
    const std::size_t counters = stat_t.size() >= 2 ? stat_t.size() - 2 : 0;
    for (std::size_t i = 0; i < counters; ++i) {
        // A stored profile may carry a shorter list than the game writes; a missing counter is 0.
        const int value = i < s.statistics.size() ? s.statistics[i] : 0;
        if (stat_t[i]) stat_t[i]->set(std::to_string(value));
    }
    if (stat_t.size() < 2) return;
    long long level_sum = 0;
    for (const Hero& h : s.list_hero) level_sum += h.power_lv;
    if (auto* t = stat_t[stat_t.size() - 2]) t->set(std::to_string(level_sum));
    if (auto* t = stat_t[stat_t.size() - 1]) t->set(std::to_string(s.list_hero.size()));
}

void Statistics_panel::add_to(int index, int amount) {
    auto& list = Save::save.statistics;
    // A short list read from a damaged profile grows back to the length the game writes.
    if (list.size() < static_cast<std::size_t>(statistics_length)) list.resize(statistics_length, 0);
    // Counted wide and held at the int32 limits: a huge stored counter must not overflow.
    saturating_add(list[static_cast<std::size_t>(index)], amount);
}

void Statistics_panel::Add_Reward(Type_Reward type, int) {
    if (type == Type_Reward::chest) add_to(0, 1);
}

void Statistics_panel::Ads() {
    add_to(1, 1);
}

void Statistics_panel::Add_Coint(int count) {
    add_to(2, count);
}

void Statistics_panel::Game() {
    add_to(3, 1);
}
