// Reading the tables from their data files (heroes, trophy road, the season's cells), and the checks
// that stop a start on a damaged table.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "data/table_check.h"
#include "data/table_reader.h"
#include "shop/pass_season.h"

namespace {

// Builds sound tables and a sound season in memory, damages one thing at a time and compares the
// answer text of the readers and checks. An empty answer means success; otherwise the text names
// what is wrong, and the lists of damaged cases look for a fragment of it. Those cases depend on
// the builders' formulas, so changing one moves the expected messages: row 7 of road() has
// booty_count 80 and booty_count_prev 70, the 70 its message quotes.
Hero_excel_list heroes(int rows) {
    Hero_excel_list t;
    for (int id = 0; id < rows; ++id)
        t.Hero_list.push_back(Hero_excel{id, id % 7, id % 6, 1, 2, 3, 4, id % 5});
    return t;
}

Reward_Excel_List road(int rows) {
    Reward_Excel_List t;
    for (int id = 0; id < rows; ++id)
        t.reward_list.push_back(Reward_Excel{id, 100, (id + 1) * 10, id * 10, "coins", "Coins"});
    return t;
}

TEST(table_reader, reads_every_field_of_the_rows) {
    Hero_excel_list h;
    ASSERT_EQ(read_hero_table(R"({"Hero_list": [
        {"id": 0, "rarity": 0, "class_n": 2, "statistics_1": 1, "statistics_2": 2, "statistics_3": 3, "statistics_4": 4, "chest": 0},
        {"id": 1, "rarity": 6, "class_n": 5, "statistics_1": 5, "statistics_2": 4, "statistics_3": 3, "statistics_4": 2, "chest": 4}]})",
                              h),
              "");
    ASSERT_EQ(h.Hero_list.size(), 2u);
    // The four statistics of this row run 5, 4, 3, 2, against 1, 2, 3, 4 in row 0, so a reader
    // that swaps two of them fails here.
    EXPECT_EQ(h.Hero_list[1], (Hero_excel{1, 6, 5, 5, 4, 3, 2, 4}));

    Reward_Excel_List r;
    ASSERT_EQ(read_trophy_road_table(R"({"reward_list": [{"id": 0, "reward_count": 3, "booty_count": 30,
        "booty_count_prev": 0, "reward_type": "Chest", "reward_name": "A chest"}]})",
                                     r),
              "");
    ASSERT_EQ(r.reward_list.size(), 1u);
    EXPECT_EQ(r.reward_list[0], (Reward_Excel{0, 3, 30, 0, "Chest", "A chest"}));
}

TEST(table_reader, names_the_row_that_cannot_be_read) {
    // Each text stands beside a fragment its answer must contain. The id 4294967296 is 2 to the
    // 32nd power: cut to 32 bits it would become 0, the right id for row 0, so it has to be
    // refused before narrowing.
    const std::pair<const char*, const char*> hero_texts[] = {
        {"{", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"rows": []})", "no \"Hero_list\" list"},
        {R"({"Hero_list": [7]})", "row 0: not an object"},
        {R"({"Hero_list": [{"id": 0, "rarity": 0, "class_n": 0, "statistics_1": 1, "statistics_2": 1,
            "statistics_3": 1, "statistics_4": 1, "chest": 0}, {"id": 1, "rarity": "rare"}]})",
         "row 1: \"rarity\" is missing or not a 32-bit integer"},
        {R"({"Hero_list": [{"id": 0, "rarity": 0, "class_n": 0, "statistics_1": 1, "statistics_2": 1,
            "statistics_3": 1, "statistics_4": 1}]})",
         "row 0: \"chest\" is missing"},
        {R"({"Hero_list": [{"id": 4294967296}]})", "row 0: \"id\" is missing or not a 32-bit integer"},
    };
    for (const auto& [text, problem] : hero_texts) {
        // One row is in place before the read so that a failed read can be seen to leave it. In
        // the case with a good row 0 and a bad row 1, a reader appending straight into the table
        // would end with two rows.
        Hero_excel_list h = heroes(1);
        const std::string answer = read_hero_table(text, h);
        EXPECT_NE(answer.find(problem), std::string::npos) << text << " -> " << answer;
        EXPECT_EQ(h.Hero_list.size(), 1u);  // untouched
    }
    Reward_Excel_List r;
    EXPECT_EQ(read_trophy_road_table(R"({"reward_list": [{"id": 0, "reward_count": 1, "booty_count": 2,
        "booty_count_prev": 0, "reward_type": 5, "reward_name": ""}]})",
                                     r),
              "row 0: \"reward_type\" is missing or not a text");
}

TEST(table_check, a_sound_pair_of_tables_passes) {
    // The row counts sit at the upper limits: 119 heroes and 128 road rows pass here, 120 and 129
    // are refused below. A road without rows passes too, while a hero table without rows does not.
    EXPECT_EQ(check_hero_table(heroes(119)), "");
    EXPECT_EQ(check_trophy_road_table(road(128), heroes(119)), "");
    EXPECT_EQ(check_trophy_road_table(road(0), heroes(1)), "");
}

TEST(table_check, the_hero_table_names_the_broken_row) {
    struct row {
        std::function<void(Hero_excel_list&)> damage;
        const char* problem;
    };
    // The values lie just outside their range, such as 7 and -1 for a rarity of 0 to 6. The pushed
    // row has id 119, which continues the sequence, so the row count is what it breaks.
    const row rows[] = {
        {[](Hero_excel_list& t) { t.Hero_list[12].id = 13; }, "row 12: id is 13, it must be 12"},
        {[](Hero_excel_list& t) { t.Hero_list[5].rarity = 7; }, "row 5: rarity is 7, not 0 to 6"},
        {[](Hero_excel_list& t) { t.Hero_list[5].rarity = -1; }, "row 5: rarity is -1"},
        {[](Hero_excel_list& t) { t.Hero_list[8].class_n = 6; }, "row 8: class_n is 6, not 0 to 5"},
        {[](Hero_excel_list& t) { t.Hero_list[9].chest = 5; }, "row 9: chest is 5, not 0 to 4"},
        {[](Hero_excel_list& t) { t.Hero_list[3].statistics_4 = 6; }, "row 3: statistics_4 is 6, not 0 to 5"},
        {[](Hero_excel_list& t) { t.Hero_list.push_back(Hero_excel{119}); }, "120 rows"},
        {[](Hero_excel_list& t) { t.Hero_list.clear(); }, "starter hero (id 0) is missing"},
    };
    for (const row& r : rows) {
        Hero_excel_list t = heroes(119);
        r.damage(t);
        const std::string answer = check_hero_table(t);
        EXPECT_NE(answer.find(r.problem), std::string::npos) << answer;
    }
}

TEST(table_check, the_trophy_road_names_the_broken_row) {
    struct row {
        std::function<void(Reward_Excel_List&)> damage;
        const char* problem;
    };
    const row rows[] = {
        {[](Reward_Excel_List& t) { t.reward_list[3].id = 4; }, "row 3: id is 4, it must be 3"},
        {[](Reward_Excel_List& t) { t.reward_list[0].booty_count_prev = 5; }, "row 0: booty_count_prev is 5"},
        {[](Reward_Excel_List& t) { t.reward_list[7].booty_count_prev = 60; },
         "row 7: booty_count_prev is 60, it must be the previous threshold 70"},
        {[](Reward_Excel_List& t) { t.reward_list[2].booty_count = 20; },
         "row 2: booty_count 20 does not rise above 20"},
        {[](Reward_Excel_List& t) { t.reward_list[4].reward_type = "gold"; },
         "row 4: reward_type \"gold\" names no reward kind"},
        {[](Reward_Excel_List& t) {
             // For a chest reward_count is the kind, not an amount, so both fields change
             // together; otherwise the 100 from road() would be read as the kind.
             t.reward_list[4].reward_type = "chest";
             t.reward_list[4].reward_count = 5;
         },
         "row 4: a chest of kind 5"},
        {[](Reward_Excel_List& t) {
             // The capitals must still be recognised as a hero for this message to appear. The
             // count is then a hero id, and 119 is one past 118, the last id of heroes(119).
             t.reward_list[4].reward_type = "HERO";
             t.reward_list[4].reward_count = 119;
         },
         "row 4: hero 119 is not in the hero table"},
        {[](Reward_Excel_List& t) { t.reward_list[6].reward_count = -10; },
         "row 6: reward_count -10 is below 0"},
    };
    for (const row& r : rows) {
        Reward_Excel_List t = road(10);
        r.damage(t);
        const std::string answer = check_trophy_road_table(t, heroes(119));
        EXPECT_NE(answer.find(r.problem), std::string::npos) << answer;
    }
    EXPECT_NE(check_trophy_road_table(road(129), heroes(119)).find("129 rows"), std::string::npos);

    Reward_Excel_List mixed_case = road(1);
    mixed_case.reward_list[0].reward_type = "BubbleGUM";
    EXPECT_EQ(check_trophy_road_table(mixed_case, heroes(1)), "");
}

// A season of coins with a chest of kind 4 and hero 118 in the paid row, as the file holds it.
nlohmann::json season_doc() {
    // doc starts as null: indexing it by name turns it into an object, and the first push_back
    // turns the new null entry into an array. Levels 0 to 70 give 71 cells a row with 10 + level
    // coins, so free level 70 holds 80.
    nlohmann::json doc;
    for (const char* row : {"free", "paid"})
        for (int level = 0; level <= 70; ++level)
            doc[row].push_back({{"reward_type", "coins"}, {"reward_count", 10 + level}});
    doc["paid"][2] = {{"reward_type", "Chest"}, {"reward_count", 4}};
    doc["paid"][70] = {{"reward_type", "hero"}, {"reward_count", 118}};
    return doc;
}

TEST(pass_season, a_sound_season_is_read_cell_by_cell) {
    pass_season s;
    // A hero count of 119 makes 118, in the paid row's last cell, the highest id accepted; the
    // damaged cases try 119 and -1, on either side of the range.
    ASSERT_EQ(read_pass_season(season_doc().dump(), 119, s), "");
    EXPECT_EQ(s.free[0].kind, Type_Reward::coins);
    EXPECT_EQ(s.free[70].count, 80);
    EXPECT_EQ(s.paid[2].kind, Type_Reward::chest);
    EXPECT_EQ(s.paid[2].count, 4);
    EXPECT_EQ(s.paid[70].kind, Type_Reward::hero);
    EXPECT_EQ(s.paid[70].count, 118);
}

TEST(pass_season, a_damaged_season_is_refused_whole_naming_the_cell) {
    using json = nlohmann::json;
    struct damage {
        std::function<void(json&)> apply;
        const char* problem;
    };
    // The count is an amount for coins or cristal, an id for a hero and a kind for a chest. The
    // message quotes 4294967296 in full, so the number has to be read wider than 32 bits before
    // its range is tested.
    const damage cases[] = {
        {[](json& d) { d = json::array(); }, "not a JSON object"},
        {[](json& d) { d.erase("paid"); }, "no list \"paid\""},
        {[](json& d) { d["free"].erase(70); }, "\"free\" has 70 cells, not 71"},
        {[](json& d) { d["paid"].push_back(d["paid"][0]); }, "\"paid\" has 72 cells, not 71"},
        {[](json& d) { d["free"][4] = 7; }, "free level 4: not an object"},
        {[](json& d) { d["free"][9]["reward_type"] = "gold"; }, "free level 9: no reward of kind gold"},
        {[](json& d) { d["paid"][9]["reward_type"] = "pass"; }, "paid level 9: no reward of kind pass"},
        {[](json& d) { d["paid"][5] = {{"reward_type", "hero"}, {"reward_count", 119}}; },
         "paid level 5: no hero 119"},
        {[](json& d) { d["paid"][5] = {{"reward_type", "hero"}, {"reward_count", -1}}; },
         "paid level 5: no hero -1"},
        {[](json& d) { d["free"][60]["reward_count"] = -5; }, "free level 60: amount -5 is out of range"},
        {[](json& d) { d["free"][60]["reward_count"] = 0; }, "free level 60: amount 0 is out of range"},
        {[](json& d) { d["free"][61] = {{"reward_type", "cristal"}, {"reward_count", 1000001}}; },
         "free level 61: amount 1000001 is out of range"},
        {[](json& d) { d["free"][61]["reward_count"] = 4294967296LL; },
         "free level 61: amount 4294967296 is out of range"},
        {[](json& d) { d["free"][62]["reward_count"] = 2.5; }, "free level 62: no whole reward_count"},
        {[](json& d) { d["paid"][2]["reward_count"] = 5; }, "paid level 2: no chest of kind 5"},
        {[](json& d) { d["paid"][2]["reward_count"] = -1; }, "paid level 2: no chest of kind -1"},
    };
    // A marker that season_doc() does not hold: its free level 0 is 10 coins, so power 77
    // surviving a read shows that the cell was not written.
    const pass_season before = [] {
        pass_season s;
        s.free[0] = {Type_Reward::power, 77};
        return s;
    }();
    for (const damage& c : cases) {
        json doc = season_doc();
        c.apply(doc);
        pass_season s = before;
        const std::string answer = read_pass_season(doc.dump(), 119, s);
        EXPECT_NE(answer.find(c.problem), std::string::npos) << c.problem << " -> " << answer;
        // Nothing of it is taken, not even the cells before the damaged one.
        EXPECT_EQ(s.free[0].kind, Type_Reward::power) << c.problem;
        EXPECT_EQ(s.free[0].count, 77) << c.problem;
        // A sound season would put 11 coins here, so 0 shows that the next cell was not copied
        // either, even when the damage is as late as free level 60.
        EXPECT_EQ(s.free[1].count, 0) << c.problem;
    }
    pass_season s;
    EXPECT_EQ(read_pass_season("{\"free\": [", 119, s), "not a JSON object");
}

}  // namespace
