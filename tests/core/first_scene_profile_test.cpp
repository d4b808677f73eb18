// The first scene's once-per-process start-up with the real content: the profile loaded, the tables
// built, the new-game defaults applied; and a damaged table stopping the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/check_time.h"
#include "core/global_data.h"
#include "core/instance.h"
#include "core/new_game.h"
#include "core/profile_document.h"
#include "core/save.h"
#include "core/start_scene.h"
#include "core/temp_dir.h"
#include "data/resources_load.h"
#include "scenes/game_scenes.h"
#include "support/engine_fixture.h"

namespace {

// Each test gets an empty data directory and the shipped assets. Save::save,
// GlobalData::start_game and the Resources_load tables are static and outlive a test, so they are
// cleared in both SetUp and TearDown; otherwise one test's profile or tables would leak into the
// next.
struct first_scene : test_support::engine_fixture {
    test_support::temp_dir data;
    test_support::log_capture log;

    void SetUp() override {
        Save::save = Save_json{};
        GlobalData::start_game = false;
        Resources_load::unload();
        rt.set_data_dir(data.path());
        rt.resources().set_root(std::string(ZELK_SOURCE_DIR) + "/assets");
        // A one-object scene registered as Load, so that a change to that name finds a builder
        // without the game's own loading scene being involved.
        rt.scenes().register_scene("Load", [](engine::scene& s) { s.create("Loading"); });
    }
    void TearDown() override {
        Save::save = Save_json{};
        GlobalData::start_game = false;
        Resources_load::unload();
    }
    // Stored profiles and changed asset roots must be in place before this call, because opening
    // the scene is what loads them.
    void start() { open_scene(game_scenes::build_first_scene, game_scenes::first_scene); }
};

TEST_F(first_scene, lists_the_profile_the_culture_the_tables_and_the_defaults_first_and_load_last) {
    start();
    ASSERT_NE(Instance::instance, nullptr);
    const StartScene* list = nullptr;
    // Takes the first root that carries a StartScene; the null check in the loop keeps later roots
    // from replacing it.
    for (const auto& root : rt.scenes().current()->roots())
        if (!list) list = root->get_component<StartScene>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> order;
    for (engine::game_object* entry : list->list_init) {
        order.push_back(entry->name());
        EXPECT_EQ(entry->parent(), &Instance::instance->object()) << entry->name();  // kept for the whole run
    }
    // Guards the begin() + 4 range below. With at least five entries, back() also cannot be one of
    // the four checked first.
    ASSERT_GE(order.size(), 5u);
    // The order carries a dependency: New_Game looks at the profile that Save loaded and copies
    // its first hero from the table that Resources_load built, so it has to come after both.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"Save", "CheckTime", "Resources_load", "New_Game"}));
    EXPECT_EQ(order.back(), "Load");
    EXPECT_NE(Instance::instance->object().find_child("Save")->get_component<Save>(), nullptr);
    EXPECT_NE(Instance::instance->object().find_child("CheckTime")->get_component<CheckTime>(), nullptr);
    EXPECT_NE(Instance::instance->object().find_child("Resources_load")->get_component<Resources_load>(),
              nullptr);
    EXPECT_NE(Instance::instance->object().find_child("New_Game")->get_component<New_Game>(), nullptr);
}

TEST_F(first_scene, a_first_start_builds_the_tables_and_the_new_game_profile_but_writes_nothing) {
    start();
    // 119 rows give the hero ids 0 to 118, the same bound the profile reader uses when it drops id
    // 119.
    EXPECT_EQ(Resources_load::list_hero.size(), 119u);
    EXPECT_EQ(Resources_load::reward_List.reward_list.size(), 100u);
    ASSERT_EQ(Save::save.list_hero.size(), 1u);
    EXPECT_EQ(Save::save.list_hero[0].id, 0);
    EXPECT_EQ(Save::save.background_n, 15);
    EXPECT_FALSE(data.exists("Save.json"));

    rt.application_pause(true);  // still before the menu's start-up: nothing is written
    EXPECT_FALSE(data.exists("Save.json"));
    EXPECT_FALSE(data.exists("preferences.dat"));
    // Quitting does write the profile, unlike the pause above, and the file must read back equal
    // to the record in memory.
    rt.application_quit();
    Save_json written;
    ASSERT_TRUE(read_profile_document(data.read("Save.json"), written));
    EXPECT_TRUE(written == Save::save);
}

TEST_F(first_scene, a_returning_player_keeps_the_stored_profile) {
    Save_json stored;
    // Both marks are set so that New_Game skips the new-game values and the season reset, and the
    // checks below see what was stored.
    stored.new_game = true;
    stored.pass_5 = true;
    stored.booty_count = 420;
    stored.list_hero = {Hero{0}, Hero{12, 30, 2}};
    data.write("Save.json", profile_document_text(stored));
    start();
    EXPECT_EQ(Save::save.booty_count, 420);
    EXPECT_EQ(Save::save.list_hero.size(), 2u);
    // The stored record had this slot closed; background 15 is granted to finished profiles too.
    EXPECT_TRUE(Save::save.buyBackground[15]);
}

TEST_F(first_scene, a_damaged_table_stops_the_start_with_the_row_named) {
    test_support::temp_dir assets;
    // Without the recursive option, copy takes the files directly inside the directory and leaves
    // out any subdirectories' contents.
    std::filesystem::copy(std::string(ZELK_SOURCE_DIR) + "/assets/data", assets.file("data"));
    std::string heroes = assets.read("data/heroes.json");
    const std::string row = "{\"id\": 7, \"rarity\": 0";
    // The edit depends on the exact spelling of the row. If the asset file is reformatted, this
    // stops the test here, before replace is handed npos and throws.
    ASSERT_NE(heroes.find(row), std::string::npos);
    heroes.replace(heroes.find(row), row.size(), "{\"id\": 7, \"rarity\": 9");
    assets.write("data/heroes.json", heroes);
    // Replaces the root chosen in SetUp, and must come before start() or the sound table would be
    // read.
    rt.resources().set_root(assets.path());

    start();
    EXPECT_TRUE(log.contains("error", "the hero table is damaged: row 7: rarity is 9, not 0 to 6"));
    EXPECT_TRUE(rt.quit_requested());
    EXPECT_EQ(rt.exit_code(), Resources_load::bad_table_exit_code);
    EXPECT_TRUE(Save::save.list_hero.empty());  // no hero was taken from a table that failed
}

}  // namespace
