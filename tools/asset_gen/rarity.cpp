/*
 * Loads the rarity of each hero from the JSON hero table into one shared array, which rarity_of
 * then reads. Until a load has run, each hero has rarity 0.
 */
#include "rarity.h"

#include <array>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace asset_gen {

namespace {
// Filled from the game's own hero table, so a portrait's colour always follows its hero's rarity.
std::array<int, hero_count> rarity_table{};
}  // namespace

bool load_hero_rarities(const std::filesystem::path& hero_table) {
    std::ifstream in(hero_table);
    // With exceptions off, bad JSON gives a discarded value. A file that cannot be opened reads as
    // empty input and ends up in the same branch.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("Hero_list") || !doc["Hero_list"].is_array()) {
        std::cerr << "zelk_asset_gen: " << hero_table << " is not a hero table\n";
        return false;
    }
    const auto& rows = doc["Hero_list"];
    if (rows.size() != hero_count) {
        std::cerr << "zelk_asset_gen: the hero table has " << rows.size() << " rows, not " << hero_count
                  << "\n";
        return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Ids must equal row numbers because rarity_of uses the id as the index. A missing id
        // reads as -1, which matches no row.
        if (!row.is_object() || row.value("id", -1) != static_cast<int>(i) || !row.contains("rarity") ||
            !row["rarity"].is_number_integer()) {
            std::cerr << "zelk_asset_gen: hero table row " << i << " is damaged\n";
            return false;
        }
        rarity_table[i] = row["rarity"].get<int>();
    }
    return true;
}

int rarity_of(int hero_id) {
    if (hero_id < 0 || hero_id >= hero_count) {
        // Unknown ids count as the lowest class instead of reading outside the array.
        return 0;
    }
    return rarity_table[static_cast<std::size_t>(hero_id)];
}

bool is_special_hero(int hero_id) {
    return hero_id >= first_special_hero && hero_id < hero_count;
}

}  // namespace asset_gen
