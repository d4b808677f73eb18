/*
 * Checks the hero and trophy-road tables row by row and returns at the first broken rule, so a
 * text names one problem even when there are several. In both tables a row's id must equal its
 * position, which is what makes indexing by id valid. The trophy-road check also takes the hero
 * table, because a hero reward holds only if its id lies inside that table; that bound relies on
 * the hero table having passed its own check.
 */
#include "data/table_check.h"

#include "core/type_reward.h"

namespace {

std::string row_name(std::size_t row) {
    return "row " + std::to_string(row);
}

std::string out_of(const char* what, std::int32_t value, int low, int high) {
    return std::string(what) + " is " + std::to_string(value) + ", not " + std::to_string(low) + " to " +
           std::to_string(high);
}

bool within(std::int32_t v, int low, int high) {
    return v >= low && v <= high;
}

}  // namespace

std::string check_hero_table(const Hero_excel_list& table) {
    using namespace table_limits;
    const auto& rows = table.Hero_list;
    // Tested ahead of the loop, because an empty table has no row that could fail there.
    if (rows.empty()) return "no rows: the starter hero (id 0) is missing";
    if (rows.size() > static_cast<std::size_t>(hero_rows))
        return std::to_string(rows.size()) + " rows, more than the " + std::to_string(hero_rows) +
               " heroes there can be";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Hero_excel& h = rows[i];
        // A gap, a swap and a duplicate all fail here: ids 0, 1, 1 stop at row 2.
        if (h.id != static_cast<std::int32_t>(i))
            return row_name(i) + ": id is " + std::to_string(h.id) + ", it must be " + std::to_string(i);
        if (!within(h.rarity, 0, rarity_max))
            return row_name(i) + ": " + out_of("rarity", h.rarity, 0, rarity_max);
        if (!within(h.class_n, 0, hero_classes - 1))
            return row_name(i) + ": " + out_of("class_n", h.class_n, 0, hero_classes - 1);
        if (!within(h.chest, 0, chest_kinds - 1))
            return row_name(i) + ": " + out_of("chest", h.chest, 0, chest_kinds - 1);
        const std::int32_t stats[] = {h.statistics_1, h.statistics_2, h.statistics_3, h.statistics_4};
        for (int s = 0; s < 4; ++s) {
            const std::string name = "statistics_" + std::to_string(s + 1);
            if (!within(stats[s], 0, statistic_max))
                return row_name(i) + ": " + out_of(name.c_str(), stats[s], 0, statistic_max);
        }
    }
    return {};
}

std::string check_trophy_road_table(const Reward_Excel_List& table, const Hero_excel_list& heroes) {
    using namespace table_limits;
    const auto& rows = table.reward_list;
    // Exactly 128 rows still pass, and so does an empty table, unlike the hero table.
    if (rows.size() > static_cast<std::size_t>(trophy_road_rows))
        return std::to_string(rows.size()) + " rows, more than the " + std::to_string(trophy_road_rows) +
               " the profile can mark as claimed";
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Reward_Excel& r = rows[i];
        if (r.id != static_cast<std::int32_t>(i))
            return row_name(i) + ": id is " + std::to_string(r.id) + ", it must be " + std::to_string(i);
        // The rows form a chain: after thresholds 10 and 25, row 2 needs booty_count_prev 25 and a
        // booty_count of at least 26. The first row is compared with 0, so its threshold is at
        // least 1.
        if (r.booty_count_prev != previous)
            return row_name(i) + ": booty_count_prev is " + std::to_string(r.booty_count_prev) +
                   ", it must be the previous threshold " + std::to_string(previous);
        if (r.booty_count <= previous)
            return row_name(i) + ": booty_count " + std::to_string(r.booty_count) + " does not rise above " +
                   std::to_string(previous);
        previous = r.booty_count;
        const auto kind = type_reward_from_name(r.reward_type);
        // An unknown name gives an empty kind, so kind may be dereferenced only after this return.
        if (!kind) return row_name(i) + ": reward_type \"" + r.reward_type + "\" names no reward kind";
        if (*kind == Type_Reward::chest) {
            if (!within(r.reward_count, 0, chest_kinds - 1))
                return row_name(i) + ": a chest of kind " + std::to_string(r.reward_count) + ", not 0 to " +
                       std::to_string(chest_kinds - 1);
        } else if (*kind == Type_Reward::hero) {
            // The size becomes an int before 1 is taken off, so an empty hero table gives the
            // upper bound -1, which no id meets; an unsigned size would wrap to a huge bound.
            if (!within(r.reward_count, 0, static_cast<int>(heroes.Hero_list.size()) - 1))
                return row_name(i) + ": hero " + std::to_string(r.reward_count) + " is not in the hero table";
        } else if (r.reward_count < 0) {
            return row_name(i) + ": reward_count " + std::to_string(r.reward_count) + " is below 0";
        }
    }
    return {};
}
