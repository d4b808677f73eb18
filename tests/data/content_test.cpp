// The shipped content: the hero table, the trophy road and the season's cells as the game's rules
// expect them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/type_reward.h"
#include "data/table_check.h"
#include "data/table_reader.h"
#include "shop/pass_season.h"

namespace {

// Reads from the source tree, so the tests see the asset as it stands there. A file that cannot be
// opened gives an empty string.
std::string asset(const std::string& name) {
    std::ifstream in(std::string(ZELK_SOURCE_DIR) + "/assets/data/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct content : ::testing::Test {
    Hero_excel_list heroes;
    Reward_Excel_List road;
    // The readers return an empty string on success and a message otherwise. A failed ASSERT in
    // SetUp keeps the test body from running on a half-filled table.
    void SetUp() override {
        ASSERT_EQ(read_hero_table(asset("heroes.json"), heroes), "");
        ASSERT_EQ(read_trophy_road_table(asset("trophy_road.json"), road), "");
    }
};

TEST_F(content, both_tables_pass_the_start_up_checks) {
    EXPECT_EQ(check_hero_table(heroes), "");
    EXPECT_EQ(check_trophy_road_table(road, heroes), "");
}

TEST_F(content, the_hero_table_holds_the_starter_the_road_heroes_the_chest_heroes_and_the_specials) {
    const auto& rows = heroes.Hero_list;
    // Checked with ASSERT because the loops below index rows by id, up to 118.
    ASSERT_EQ(rows.size(), 119u);
    // Hero 0 and the heroes 1 to 11, which the trophy road gives out, have rarity 0, a value no
    // later hero may have.
    for (int id = 0; id <= 11; ++id) EXPECT_EQ(rows[id].rarity, 0) << id;
    for (int id = 12; id <= 111; ++id) {
        EXPECT_GE(rows[id].rarity, 1) << id;
        EXPECT_LE(rows[id].rarity, 6) << id;
    }
    for (int id = 112; id <= 118; ++id) EXPECT_GE(rows[id].rarity, 1) << id;
    for (const Hero_excel& h : rows) {
        for (int stat : {h.statistics_1, h.statistics_2, h.statistics_3, h.statistics_4}) {
            EXPECT_GE(stat, 1) << h.id;
            EXPECT_LE(stat, 5) << h.id;
        }
    }
}

TEST_F(content, every_chest_kind_can_yield_every_rarity_and_fewer_of_the_rarer_ones) {
    std::map<std::pair<int, int>, int> count;  // (chest kind, rarity) -> chest heroes
    // Reading a pair that was never counted yields 0, so a rarity missing from a chest kind fails
    // the check below and does not throw.
    for (int id = 12; id <= 111; ++id) ++count[{heroes.Hero_list[id].chest, heroes.Hero_list[id].rarity}];
    for (int kind = 0; kind < table_limits::chest_kinds; ++kind) {
        auto of = [&](int rarity) { return count[std::make_pair(kind, rarity)]; };
        for (int rarity = 1; rarity <= 6; ++rarity) EXPECT_GT(of(rarity), 0) << kind << "/" << rarity;
        // Neighbouring rarities may be equal here, and only the ends must differ. Counts of 5, 5,
        // 4, 4, 3, 3 pass, while six equal counts fail at the last check.
        for (int rarity = 2; rarity <= 6; ++rarity)
            EXPECT_LE(of(rarity), of(rarity - 1)) << kind << "/" << rarity;
        EXPECT_LT(of(6), of(1)) << kind;
    }
}

TEST_F(content, the_shop_heroes_are_special_heroes_no_chest_yields) {
    for (int id : {113, 114, 115, 117, 118}) {
        EXPECT_GT(id, 111);  // chests only yield ids up to 111
        // Row index and id must agree, since the table is indexed by id.
        EXPECT_EQ(heroes.Hero_list[id].id, id);
    }
}

TEST_F(content, the_trophy_road_rises_to_fifteen_thousand_with_every_reward_kind) {
    const auto& rows = road.reward_list;
    ASSERT_FALSE(rows.empty());
    ASSERT_LE(rows.size(), 128u);
    EXPECT_GE(rows.back().booty_count, 15000);

    std::set<int> chest_kinds, road_heroes;
    std::set<Type_Reward> kinds;
    int best_multiplier = 0;
    for (const Reward_Excel& r : rows) {
        const auto kind = type_reward_from_name(r.reward_type);
        // Has to stop the test, because kind is dereferenced from here on.
        ASSERT_TRUE(kind) << r.id;
        kinds.insert(*kind);
        if (*kind == Type_Reward::chest) chest_kinds.insert(r.reward_count);
        if (*kind == Type_Reward::hero) {
            // insert reports false for an id already in the set, so a hero given twice along the
            // road is caught.
            EXPECT_TRUE(road_heroes.insert(r.reward_count).second) << "hero twice: " << r.reward_count;
        }
        if (*kind == Type_Reward::multiplier) {
            // Multipliers are stored in hundredths, so 200 means x2.
            EXPECT_GE(r.reward_count, 200) << r.id;              // x2 at least
            EXPECT_GT(r.reward_count, best_multiplier) << r.id;  // a lower one would grant nothing
            best_multiplier = std::max(best_multiplier, r.reward_count);
        }
        // For a chest or a hero the count is a kind or an id, where 0 is valid. For the others it
        // is an amount, and zero would pay nothing.
        if (*kind != Type_Reward::chest && *kind != Type_Reward::hero) {
            EXPECT_GT(r.reward_count, 0) << r.id;
        }
    }
    EXPECT_EQ(chest_kinds, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(road_heroes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Chests and heroes are covered by the two sets above. bubbleGum is not asked of the road; the
    // season test expects it.
    for (Type_Reward k : {Type_Reward::cristal, Type_Reward::power, Type_Reward::coins, Type_Reward::token,
                          Type_Reward::multiplier})
        EXPECT_TRUE(kinds.count(k)) << type_reward_name(k);
}

TEST_F(content, the_trophy_road_pays_every_few_games_early_and_more_rarely_later) {
    // A mini-game pays up to 50 booty, so a gap of 100 is at most a few games.
    const auto& rows = road.reward_list;
    ASSERT_GE(rows.size(), 40u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_LE(rows[i].booty_count - rows[i].booty_count_prev, 100) << i;
    const std::size_t quarter = rows.size() / 4;
    // Booty needed to get through the rows first to last, both included. It starts from the
    // previous threshold of the first row: rows of 0 to 10 and 10 to 20 span 20.
    auto span = [&](std::size_t first, std::size_t last) {
        return rows[last].booty_count - rows[first].booty_count_prev;
    };
    // Both quarters have the same number of rows, so this compares their pace: with 40 rows, rows
    // 30 to 39 must need at least three times the booty of rows 0 to 9.
    EXPECT_GE(span(rows.size() - quarter, rows.size() - 1), 3 * span(0, quarter - 1));
}

TEST_F(content, the_season_reads_clean_with_every_reward_kind_every_chest_and_heroes_of_the_table) {
    pass_season season;
    // The size of the hero table goes in so that a hero cell can be checked against it.
    ASSERT_EQ(read_pass_season(asset("season_pass.json"), static_cast<int>(heroes.Hero_list.size()), season),
              "");
    std::set<Type_Reward> kinds;
    std::set<int> chest_kinds, season_heroes;
    // Both rows feed the same sets, so a kind counts if it appears in either the free or the paid
    // one.
    for (const auto* row : {&season.free, &season.paid})
        for (const pass_cell& c : *row) {
            kinds.insert(c.kind);
            if (c.kind == Type_Reward::chest) chest_kinds.insert(c.count);
            if (c.kind == Type_Reward::hero) season_heroes.insert(c.count);
        }
    // Set equality works both ways: a kind that is missing fails, and so does one that is not
    // listed.
    EXPECT_EQ(kinds, (std::set<Type_Reward>{Type_Reward::chest, Type_Reward::hero, Type_Reward::cristal,
                                            Type_Reward::power, Type_Reward::coins, Type_Reward::token,
                                            Type_Reward::multiplier, Type_Reward::bubbleGum}));
    EXPECT_EQ(chest_kinds, (std::set<int>{0, 1, 2, 3, 4}));
    ASSERT_FALSE(season_heroes.empty());
    for (int id : season_heroes) EXPECT_EQ(heroes.Hero_list.at(static_cast<std::size_t>(id)).id, id);
}

}  // namespace
