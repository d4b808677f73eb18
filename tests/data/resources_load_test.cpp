// Resources_load: the hero templates, the trophy road and the season built once, a damaged table
// stopping the start, and the cached picture and sound lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/temp_dir.h"
#include "data/resources_load.h"
#include "support/engine_fixture.h"

namespace {

// Rarity runs 0, 1, 2 and the chest kind 0, 1 with the id, so the expected counts can be worked
// out by hand.
Hero_excel_list hero_rows(int rows) {
    Hero_excel_list t;
    for (int id = 0; id < rows; ++id)
        t.Hero_list.push_back(Hero_excel{id, id % 3, id % 6, 1, 2, 3, 4, id % 2});
    return t;
}

// Each row gives the hero with its own id, and its range starts where the one before ends: row 2
// runs from 20 to 30 booty. The hero table must have at least as many rows, or the road refers to
// heroes that do not exist.
Reward_Excel_List road_rows(int rows) {
    Reward_Excel_List t;
    for (int id = 0; id < rows; ++id)
        t.reward_list.push_back(Reward_Excel{id, id, (id + 1) * 10, id * 10, "hero", ""});
    return t;
}

// The season file: every cell `cell` but the paid row's last, which is `last_paid`.
std::string season_text(const std::string& cell, const std::string& last_paid) {
    // A row has 71 cells, levels 0 to 70. The paid row is the free one with the length of its last
    // cell cut off and last_paid put in its place, so the comma before it stays.
    std::string row;
    for (int level = 0; level < 71; ++level) row += (level ? "," : "") + cell;
    std::string paid = row.substr(0, row.size() - cell.size()) + last_paid;
    return R"({"free": [)" + row + R"(], "paid": [)" + paid + "]}";
}

struct resources_load : test_support::engine_fixture {
    test_support::log_capture log;
    // The loaded tables are static, so they are dropped before and after each test; otherwise an
    // earlier test's heroes would still be there.
    void SetUp() override { Resources_load::unload(); }
    void TearDown() override { Resources_load::unload(); }
};

TEST_F(resources_load, builds_one_template_per_row_indexed_by_id) {
    Resources_load loader;
    loader.hero_Excel_List = hero_rows(5);
    loader.reward_Excel_List = road_rows(3);
    // All three tables are handed over in memory. One that is left unset is read from the data
    // files, as a later test relies on.
    loader.season_table = pass_season{};
    loader.Init();
    ASSERT_EQ(Resources_load::list_hero.size(), 5u);
    // From hero_rows for id 4: 4 % 3 = 1, 4 % 6 = 4, 4 % 2 = 0 and the statistics 1 to 4. The
    // template sits at the index equal to its id.
    EXPECT_EQ(Resources_load::list_hero[4], (Hero{4, 0, 1, 0, 1, 4, 0, {1, 2, 3, 4}}));
    EXPECT_EQ(Resources_load::reward_List.reward_list, loader.reward_Excel_List.reward_list);
    EXPECT_EQ(Resources_load::Show_Reward(2).booty_count, 30);

    loader.Init();  // a second Init does not append the table again
    EXPECT_EQ(Resources_load::list_hero.size(), 5u);
    EXPECT_EQ(rt.exit_code(), 0);
    EXPECT_FALSE(rt.quit_requested());
}

TEST_F(resources_load, a_damaged_table_stops_the_start_naming_the_row) {
    Resources_load loader;
    loader.hero_Excel_List = hero_rows(5);
    loader.hero_Excel_List.Hero_list[3].chest = 9;
    loader.reward_Excel_List = road_rows(3);
    loader.Init();
    EXPECT_TRUE(log.contains("error", "the hero table is damaged: row 3: chest is 9"));
    EXPECT_TRUE(rt.quit_requested());
    EXPECT_EQ(rt.exit_code(), Resources_load::bad_table_exit_code);
    // The rows before the bad one are not kept either: one wrong field leaves the whole list
    // empty.
    EXPECT_TRUE(Resources_load::list_hero.empty());

    // The hero table is sound this time, so the start gets as far as the road. The runtime has
    // already been asked to quit above, so only the log line tells the two failures apart.
    Resources_load road;
    road.hero_Excel_List = hero_rows(5);
    road.reward_Excel_List = road_rows(3);
    road.reward_Excel_List.reward_list[2].reward_count = 7;  // hero 7 is not in a five-row table
    road.season_table = pass_season{};
    road.Init();
    EXPECT_TRUE(
        log.contains("error", "the trophy-road table is damaged: row 2: hero 7 is not in the hero table"));
}

TEST_F(resources_load, reads_the_tables_from_the_data_files_of_the_assets) {
    test_support::temp_dir assets;
    rt.resources().set_root(assets.path());
    // The steps below put one more table right each time, and every Init stops at the next bad
    // one, in the order heroes, road, season.
    Resources_load missing;
    missing.Init();
    EXPECT_TRUE(
        log.contains("error", "the hero table data/heroes.json cannot be read: the data file is missing"));

    // The hero table is now complete, while the second road row has only its id, so the message
    // must name row 1, counting from zero.
    assets.write("data/heroes.json", R"({"Hero_list": [{"id": 0, "rarity": 0, "class_n": 1, "statistics_1": 1,
        "statistics_2": 2, "statistics_3": 3, "statistics_4": 4, "chest": 2}]})");
    assets.write("data/trophy_road.json", R"({"reward_list": [{"id": 0, "reward_count": 0, "booty_count": 10,
        "booty_count_prev": 0, "reward_type": "chest", "reward_name": ""}, {"id": 1}]})");
    Resources_load broken_road;
    broken_road.Init();
    EXPECT_TRUE(
        log.contains("error", "data/trophy_road.json cannot be read: row 1: \"reward_count\" is missing"));
    // The hero table was read without fault, but its templates are not published while another
    // table is bad.
    EXPECT_TRUE(Resources_load::list_hero.empty());

    // A road without rows is accepted, which leaves the season as the only obstacle.
    assets.write("data/trophy_road.json", R"({"reward_list": []})");
    const std::string coins = R"({"reward_type": "coins", "reward_count": 5})";
    // A season is taken whole or not at all, and the start stops on one that is damaged: here hero 1
    // of a one-hero table, in the last cell.
    assets.write("data/season_pass.json",
                 season_text(coins, R"({"reward_type": "hero", "reward_count": 1})"));
    Resources_load broken_season;
    broken_season.Init();
    EXPECT_TRUE(log.contains(
        "error", "the season data/season_pass.json is damaged: paid level 70: no hero 1; the game cannot start"));
    EXPECT_EQ(rt.exit_code(), Resources_load::bad_table_exit_code);
    EXPECT_TRUE(Resources_load::list_hero.empty());
    // The coin cells carry a count of 5, so a 0 here shows that none of the 141 good cells was
    // taken over.
    EXPECT_EQ(Resources_load::season.free[0].count, 0);

    // Hero 0 is the one hero in the table, so the same season with this id is accepted.
    assets.write("data/season_pass.json",
                 season_text(coins, R"({"reward_type": "hero", "reward_count": 0})"));
    Resources_load loader;
    loader.Init();
    ASSERT_EQ(Resources_load::list_hero.size(), 1u);
    EXPECT_EQ(Resources_load::list_hero[0].chest_n, 2);
    EXPECT_EQ(Resources_load::season.free[70].count, 5);
    EXPECT_EQ(Resources_load::season.paid[70].kind, Type_Reward::hero);
}

TEST_F(resources_load, counts_heroes_by_rarity_and_by_chest_kind) {
    Resources_load loader;
    loader.hero_Excel_List = hero_rows(7);  // rarities 0,1,2,0,1,2,0; chests 0,1,0,1,0,1,0
    loader.reward_Excel_List = road_rows(1);
    loader.season_table = pass_season{};
    loader.Init();
    // Ids 0, 3 and 6 have rarity 0.
    EXPECT_EQ(Resources_load::Count_Rarity_Hero(0), 3);
    EXPECT_EQ(Resources_load::Count_Rarity_Hero(2), 2);
    EXPECT_EQ(Resources_load::Count_Rarity_Hero(6), 0);  // a value that no hero has
    EXPECT_EQ(Resources_load::Count_Chest_Hero(0), 4);
    EXPECT_EQ(Resources_load::Count_Chest_Hero(1), 3);
    EXPECT_EQ(Resources_load::Count_Chest_Hero(4), 0);
}

TEST_F(resources_load, a_row_past_the_end_of_the_road_is_blank) {
    // SetUp has unloaded the tables, so the road is empty and even row 0 is past its end. The
    // caller gets a blank row and the log an error, not a crash.
    EXPECT_EQ(Resources_load::Show_Reward(0), Reward_Excel{});
    EXPECT_EQ(Resources_load::Show_Reward(-1), Reward_Excel{});
    EXPECT_TRUE(log.contains("error", "no trophy-road row -1"));
}

struct lookups : resources_load {
    test_support::temp_dir assets;
    // Shared by the picture and the sound hooks below. It counts how often a resource was really
    // read, as opposed to being handed out again.
    int loaded = 0;
    void SetUp() override {
        resources_load::SetUp();
        rt.resources().set_root(assets.path());
        // Empty files stand for pictures here: what counts is that each is looked up once.
        rt.resources().set_picture_codec(
            {[this](const std::string&) {
                 // Only reading the header counts as a load. The pixel function returns an empty
                 // result and leaves the counter alone.
                 ++loaded;
                 return std::optional<engine::picture_header>(engine::picture_header{1, 1, {}});
             },
             [](const std::string&, int, int, std::string&) { return engine::pixel_data{}; },
             {}});
        rt.resources().set_sound_decoder([this](const std::string& file) {
            ++loaded;
            auto c = std::make_shared<engine::sound_clip>();
            // Keeps the file name in the clip, so a test can check the path that a lookup built.
            c->path = file;
            return c;
        });
    }
};

TEST_F(lookups, backgrounds_0_to_3_are_colours_and_4_to_16_pictures_on_white) {
    const rgba8 colours[] = {
        {163, 145, 193, 255}, {115, 145, 229, 255}, {64, 200, 81, 255}, {200, 167, 63, 255}};
    // Pictures are written for 0 to 3 as well, so the null results below come from the number and
    // not from a missing file.
    for (int n = 0; n <= 16; ++n) assets.write("Background/Background_" + std::to_string(n) + ".png", "");
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(Resources_load::Show_Background(n), nullptr) << n;
        EXPECT_EQ(Resources_load::Show_Background_Color(n), colours[n]) << n;
    }
    for (int n = 4; n <= 16; ++n) {
        ASSERT_NE(Resources_load::Show_Background(n), nullptr) << n;
        EXPECT_EQ(Resources_load::Show_Background(n)->path,
                  assets.file("Background/Background_" + std::to_string(n) + ".png"));
        EXPECT_EQ(Resources_load::Show_Background_Color(n), (rgba8{255, 255, 255, 255})) << n;
    }
    EXPECT_EQ(Resources_load::Show_Background(17), nullptr);
    // A number outside the range gets the same white as a picture background.
    EXPECT_EQ(Resources_load::Show_Background_Color(-1), (rgba8{255, 255, 255, 255}));
}

TEST_F(lookups, asking_twice_loads_once_and_a_missing_resource_is_tried_again) {
    assets.write("Hero/Hero_12.png", "");
    const auto first = Resources_load::Show_Hero(12);
    // first is still held here, which matters: a portrait is shared only while something holds it.
    const auto second = Resources_load::Show_Hero(12);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(first, second);

    // A miss is not remembered, or the lookup after the file is written would still give null.
    EXPECT_EQ(Resources_load::Check_Hero_Icon(3), nullptr);
    assets.write("Hero_icon/Icon_hero_3.png", "");
    ASSERT_NE(Resources_load::Check_Hero_Icon(3), nullptr);  // appeared since: found on the next lookup
    // One load for the portrait and one for the icon; the failed lookup never reached the header
    // reader.
    EXPECT_EQ(loaded, 2);
}

// The cards game shows ten random portraits a game and chests show new heroes: kept for the run, every
// portrait ever shown stayed in memory (the soak saw it grow by 13 MB over its first 250 games). A
// portrait is now shared while it is shown and let go with its last image.
TEST_F(lookups, a_portrait_is_shared_while_shown_and_let_go_with_its_last_image) {
    for (int id = 0; id < Resources_load::hero_limit; ++id)
        assets.write("Hero/Hero_" + std::to_string(id) + ".png", "");
    // Weak pointers watch the portraits without keeping them alive, so they can tell later whether
    // anything else still does.
    std::vector<std::weak_ptr<const engine::sprite>> shown;
    {
        std::vector<engine::sprite_ref> images;
        for (int id = 0; id < Resources_load::hero_limit; ++id)
            images.push_back(Resources_load::Show_Hero(id));
        // Asking for hero 7 again while images holds it returns the same object, and the count
        // that follows shows no extra read.
        EXPECT_EQ(Resources_load::Show_Hero(7), images[7]);
        EXPECT_EQ(loaded, Resources_load::hero_limit);
        shown.assign(images.begin(), images.end());
    }
    // The end of the block destroyed images, the last owner, so each portrait must be gone. One
    // still alive would mean that the lookup itself holds on to it.
    for (const auto& portrait : shown) EXPECT_TRUE(portrait.expired());
    ASSERT_NE(Resources_load::Show_Hero(7), nullptr);  // shown again: read again
    EXPECT_EQ(loaded, Resources_load::hero_limit + 1);
}

TEST_F(lookups, every_lookup_builds_its_path_and_stays_inside_its_limits) {
    // The files sit at the edges of the ranges: 118, 63 and 22 are the highest numbers that still
    // resolve for portraits, badges and clips.
    assets.write("Hero/Hero_118.png", "");
    assets.write("Hero_icon/Icon_hero_0.png", "");
    assets.write("User_badges/Box_icon_63.png", "");
    assets.write("Music/Music_22.wav", "");
    EXPECT_EQ(Resources_load::Show_Hero(118)->path, assets.file("Hero/Hero_118.png"));
    EXPECT_EQ(Resources_load::Check_Hero_Icon(0)->path, assets.file("Hero_icon/Icon_hero_0.png"));
    EXPECT_EQ(Resources_load::Show_Icon_box(63)->path, assets.file("User_badges/Box_icon_63.png"));
    EXPECT_EQ(Resources_load::Check_Clip(22)->path, assets.file("Music/Music_22.wav"));

    // Just below the range, just above it and far above it. Portraits and icons share the same
    // limit, and each such number gives null.
    const int outside[] = {-1, 119, 1000};
    for (int id : outside) {
        EXPECT_EQ(Resources_load::Show_Hero(id), nullptr);
        EXPECT_EQ(Resources_load::Check_Hero_Icon(id), nullptr);
    }
    EXPECT_EQ(Resources_load::Show_Icon_box(64), nullptr);
    EXPECT_EQ(Resources_load::Check_Clip(23), nullptr);
    EXPECT_EQ(Resources_load::Check_Clip(-5), nullptr);
}

}  // namespace
