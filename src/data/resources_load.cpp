/*
 * Loads the hero, trophy-road and season tables and serves them, along with pictures and music, to
 * the rest of the game. Init has the tables checked first and builds the working lists from them
 * only if they pass; a bad table is logged and the runtime is asked to quit with an error.
 * Pictures and clips are loaded at first request and kept in fixed arrays by index, portraits
 * excepted. unload drops the lists and caches but keeps the tables, so a later Init builds anew
 * without reading the files again.
 */
#include "data/resources_load.h"

#include <algorithm>

#include "data/table_check.h"
#include "data/table_reader.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace {

constexpr const char* hero_table_asset = "data/heroes";
constexpr const char* trophy_road_asset = "data/trophy_road";
constexpr const char* season_asset = "data/season_pass";

// The cache pattern of every lookup: load on first use, keep what was found.
template <typename Ref, std::size_t N, typename Load>
Ref cached(std::array<Ref, N>& cache, int index, const std::string& path_prefix, Load load) {
    // An index outside the array gives nullptr, so callers may ask for an id that does not exist.
    if (index < 0 || index >= static_cast<int>(N)) return nullptr;
    Ref& entry = cache[static_cast<std::size_t>(index)];
    // An entry that came back empty is not remembered as missing: the next call tries to load it
    // again.
    if (!entry && engine::runtime::has_current())
        entry = load(engine::runtime::current().resources(), path_prefix + std::to_string(index));
    return entry;
}

engine::sprite_ref picture(std::array<engine::sprite_ref, Resources_load::hero_limit>& cache, int index,
                           const std::string& prefix) {
    return cached(cache, index, prefix,
                  [](engine::resources& r, const std::string& p) { return r.picture(p); });
}

// Returns an empty string on success and otherwise the problem in words, which the caller puts
// into its error message.
template <typename Table>
std::string read_asset_table(const char* asset, Table& table,
                             std::string (*reader)(std::string_view, Table&)) {
    if (!engine::runtime::has_current()) return "no engine runtime to read it from";
    const auto text = engine::runtime::current().resources().text(asset);
    if (!text) return "the data file is missing";
    return reader(*text, table);
}

}  // namespace

// Nothing is built unless the three tables are in order, so list_hero stays empty after a failure
// and another Init tries again.
void Resources_load::Init() {
    if (!list_hero.empty()) return;  // built once per process
    if (!read_tables()) return;
    Load_Hero();
    reward_List = reward_Excel_List;
    season = *season_table;
}

// The order matters: the trophy-road check takes the hero table, and the season reader takes the
// number of heroes. A table already in memory is not read again, but the hero and trophy-road
// tables are checked on each call.
bool Resources_load::read_tables() {
    if (hero_Excel_List.Hero_list.empty()) {
        if (auto problem = read_asset_table(hero_table_asset, hero_Excel_List, read_hero_table);
            !problem.empty()) {
            stop_start(std::string("the hero table ") + hero_table_asset +
                       ".json cannot be read: " + problem);
            return false;
        }
    }
    if (auto problem = check_hero_table(hero_Excel_List); !problem.empty()) {
        stop_start("the hero table is damaged: " + problem);
        return false;
    }
    if (reward_Excel_List.reward_list.empty()) {
        if (auto problem = read_asset_table(trophy_road_asset, reward_Excel_List, read_trophy_road_table);
            !problem.empty()) {
            stop_start(std::string("the trophy-road table ") + trophy_road_asset +
                       ".json cannot be read: " + problem);
            return false;
        }
    }
    if (auto problem = check_trophy_road_table(reward_Excel_List, hero_Excel_List); !problem.empty()) {
        stop_start("the trophy-road table is damaged: " + problem);
        return false;
    }
    // The season is read whole or not at all: a pass half read would hand out what was never meant.
    if (!season_table) {
        // Read into a local, so a failed reading leaves season_table empty.
        pass_season read;
        std::string problem = "no engine runtime to read it from";
        if (engine::runtime::has_current()) {
            const auto text = engine::runtime::current().resources().text(season_asset);
            problem = text ? read_pass_season(*text, static_cast<int>(hero_Excel_List.Hero_list.size()), read)
                           : "the data file is missing";
        }
        if (!problem.empty()) {
            stop_start(std::string("the season ") + season_asset + ".json is damaged: " + problem);
            return false;
        }
        season_table = read;
    }
    return true;
}

// Logs and asks the runtime to quit, but does not leave the calling method, which must return
// false itself. Without a runtime the log line is the whole effect.
void Resources_load::stop_start(const std::string& problem) {
    engine::log::error("Resources_load: " + problem + "; the game cannot start");
    if (engine::runtime::has_current())
        engine::runtime::current().request_quit_with_error(bad_table_exit_code);
}

void Resources_load::Load_Hero() {
    for (std::size_t n = 0; n < hero_Excel_List.Hero_list.size(); ++n) New_hero(static_cast<int>(n));
}

// Appends a hero at level 1 with no power or trophies. Load_Hero calls it in row order, so a
// hero's position in list_hero equals its row; a further call for the same row would append a
// second copy.
void Resources_load::New_hero(int n) {
    if (n < 0 || n >= static_cast<int>(hero_Excel_List.Hero_list.size())) return;
    const Hero_excel& row = hero_Excel_List.Hero_list[static_cast<std::size_t>(n)];
    Hero hero;
    hero.id = row.id;
    hero.rarity = row.rarity;
    hero.class_n = row.class_n;
    hero.chest_n = row.chest;
    hero.statistics = {row.statistics_1, row.statistics_2, row.statistics_3, row.statistics_4};
    hero.power_lv = 1;
    hero.power = 0;
    hero.booty = 0;
    list_hero.push_back(std::move(hero));
}

// Portraits are not kept here: the resources keep each only while it is shown.
engine::sprite_ref Resources_load::Show_Hero(int id) {
    if (id < 0 || id >= hero_limit || !engine::runtime::has_current()) return nullptr;
    return engine::runtime::current().resources().picture_while_shown(hero_picture_path(id));
}

std::string Resources_load::hero_picture_path(int id) {
    return "Hero/Hero_" + std::to_string(id);
}

engine::sprite_ref Resources_load::Check_Hero_Icon(int id) {
    return picture(icon_hero_sprite, id, "Hero_icon/Icon_hero_");
}

engine::sprite_ref Resources_load::Show_Icon_box(int id) {
    return cached(icon_box_sprite, id, "User_badges/Box_icon_",
                  [](engine::resources& r, const std::string& p) { return r.picture(p); });
}

engine::clip_ref Resources_load::Check_Clip(int id) {
    return cached(clip, id, "Music/Music_",
                  [](engine::resources& r, const std::string& p) { return r.clip(p); });
}

engine::sprite_ref Resources_load::Show_Background(int n) {
    // The guard keeps plain colours from asking for picture files; slots 0..3 of the cache stay
    // empty.
    if (n < 4) return nullptr;  // backgrounds 0..3 are plain colours
    return cached(background, n, "Background/Background_",
                  [](engine::resources& r, const std::string& p) { return r.picture(p); });
}

rgba8 Resources_load::Show_Background_Color(int n) {
    switch (n) {
        case 0:
            return {163, 145, 193, 255};
        case 1:
            return {115, 145, 229, 255};
        case 2:
            return {64, 200, 81, 255};
        case 3:
            return {200, 167, 63, 255};
        default:
            return {255, 255, 255, 255};  // a picture background shows in its own colours
    }
}

// Returns a reference, valid until unload or Init replaces reward_List. An id outside the table
// logs an error and gives a blank reward, so the caller has a row to read either way.
const Reward_Excel& Resources_load::Show_Reward(int id) {
    static const Reward_Excel blank;
    if (id < 0 || id >= static_cast<int>(reward_List.reward_list.size())) {
        engine::log::error("Resources_load: no trophy-road row " + std::to_string(id));
        return blank;
    }
    return reward_List.reward_list[static_cast<std::size_t>(id)];
}

// Counts over list_hero and not over the table, so the answer is 0 while the list is empty.
int Resources_load::Count_Rarity_Hero(int rarity_n) {
    return static_cast<int>(std::count_if(list_hero.begin(), list_hero.end(),
                                          [&](const Hero& h) { return h.rarity == rarity_n; }));
}

int Resources_load::Count_Chest_Hero(int n) {
    return static_cast<int>(
        std::count_if(list_hero.begin(), list_hero.end(), [&](const Hero& h) { return h.chest_n == n; }));
}

// Clearing list_hero is what lets Init run again. References to reward rows or heroes handed out
// earlier are invalid after this.
void Resources_load::unload() {
    list_hero.clear();
    reward_List = {};
    season = {};
    icon_hero_sprite = {};
    icon_box_sprite = {};
    background = {};
    clip = {};
}
