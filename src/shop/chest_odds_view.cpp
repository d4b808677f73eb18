/*
 * Fills the odds card and turns chances between 0 and 1 into percent text. Show computes the odds
 * once, writes a row for each figure and the largest possible shortfall below them, then makes the
 * card visible; Close hides it, also when the main panel opens.
 */
#include "shop/chest_odds_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "platform/engine/game_object.h"

std::string Chest_odds::percent(double chance) {
    if (chance <= 0) return "0%";
    if (chance < 0.0001) return "<0.01%";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f%%", chance * 100);
    return text;
}

std::string Chest_odds::row(double chance, double open) {
    // 0.00005 is half of the last digit shown, 0.01%.
    if (open < 0.00005) return percent(chance);
    char text[32];
    // A chance of 0.53789 with 0.027 open reads 53.78-56.49%; the sum can pass 1, so the top is
    // held at 100.
    const double low = std::floor(chance * 10000) / 100;
    const double high = std::min(100.0, std::ceil((chance + open) * 10000) / 100);
    std::snprintf(text, sizeof text, "%.2f-%.2f%%", low, high);
    return text;
}

std::string Chest_odds::margin(double open) {
    if (open < 0.00005) return "";
    char text[24];
    std::snprintf(text, sizeof text, "\u00B1%.2f%%", std::ceil(open * 10000) / 100);
    return text;
}

void Chest_odds::on_created() {
    listen_while_visible<&Chest_odds::Close>(Event_manager::open_main_panel_event);
}

void Chest_odds::Show(int kind) {
    if (kind < 0 || kind > 4) return;
    shown =
        chest_odds::compute(kind, Save::save.chest_chance, Save::save.list_hero, Resources_load::list_hero);
    if (name_t) name_t->set_key("Reward.Chest_" + std::to_string(kind));
    // Must keep the order of odds::open, since one index picks from both; hero[0] is left out
    // because rarities start at 1.
    const double figures[row_count] = {shown.nothing,  shown.hero[1], shown.hero[2], shown.hero[3],
                                       shown.hero[4],  shown.hero[5], shown.hero[6], shown.tokens,
                                       shown.cristals, shown.power,   shown.new_hero};
    for (int i = 0; i < row_count; ++i)
        if (auto* t = odds_t[static_cast<std::size_t>(i)])
            t->set(row(figures[i], shown.open[static_cast<std::size_t>(i)]));
    if (margin_t) margin_t->set(margin(*std::max_element(shown.open.begin(), shown.open.end())));
    object().set_active(true);
}

void Chest_odds::Close() {
    object().set_active(false);
}
