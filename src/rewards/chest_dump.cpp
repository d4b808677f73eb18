/*
 * Walks the chest's steps once, turns each into a small JSON item and files it under the main or
 * the bonus array. Power and hero values come from the content's own lists, paired with the steps
 * by a running cursor per list, so the order of the steps has to match the order of those lists.
 * The chest itself is not changed.
 */
#include "rewards/chest_dump.h"

#include <nlohmann/json.hpp>

namespace {

using chest_roll::step;

// Steps not named here count as bonus, so a new main step has to be added to this list.
bool is_main(step s) {
    return s == step::coins || s == step::main_power || s == step::main_cristal;
}

}  // namespace

std::string chest_dump_text(const chest_roll::content& c) {
    nlohmann::ordered_json doc;
    doc["chest_kind"] = c.chest_kind;
    nlohmann::ordered_json main = nlohmann::ordered_json::array();
    nlohmann::ordered_json bonus = nlohmann::ordered_json::array();
    // For steps main_power, main_cristal, main_power the first cursor reads main_power[0] and then
    // main_power[1].
    std::size_t main_power = 0, bonus_power = 0, hero = 0;
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (step s : c.steps) {
        nlohmann::ordered_json item;
        steps.push_back(static_cast<int>(s));
        switch (s) {
            case step::coins:
                item = {{"item", "coins"}, {"count", c.coins}};
                break;
            case step::main_power:
                item = {{"item", "power"},
                        {"hero", c.main_power[main_power].hero_id},
                        {"count", c.main_power[main_power].points}};
                ++main_power;
                break;
            case step::bonus_power:
                item = {{"item", "power"},
                        {"hero", c.bonus_power[bonus_power].hero_id},
                        {"count", c.bonus_power[bonus_power].points}};
                ++bonus_power;
                break;
            case step::main_cristal:
            case step::bonus_cristal:
                // Main and bonus crystals look alike as items; the array they land in tells them
                // apart.
                item = {{"item", "cristal"}, {"count", c.cristal_count}};
                break;
            case step::tokens:
                item = {{"item", "token"}, {"count", c.token_count}};
                break;
            case step::hero:
                item = {{"item", "hero"}, {"hero", c.heroes[hero++]}};
                break;
        }
        (is_main(s) ? main : bonus).push_back(item);
    }
    doc["steps"] = steps;
    doc["main"] = main;
    doc["bonus"] = bonus;
    doc["weights_before"] = c.weights_before;
    doc["weights_after"] = c.weights_after;
    return doc.dump(2);
}
