// The new-game defaults while the first-run setup is not done, and the once-only season reset.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/new_game.h"
#include "core/profile_document.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "support/engine_fixture.h"

namespace {

using namespace std::chrono;

// Runs New_Game::Init directly on the static Save::save, with no scene opened. The small hero
// table and the fixed clock make each default predictable, and both statics are cleared afterwards
// because they outlive the fixture.
struct new_game : test_support::engine_fixture {
    New_Game defaults;
    test_support::log_capture log;

    void SetUp() override {
        Save::save = Save_json{};
        // Three rows are enough, since the defaults only take row 0. The first statistic is id +
        // 1, so the rows differ in more than their id and row 0 carries 1, 2, 3, 4.
        for (int id = 0; id < 3; ++id)
            Resources_load::list_hero.push_back(Hero{id, 0, 1, 0, 0, id, id, {id + 1, 2, 3, 4}});
        // The stored times derive from this moment: 21:07:03 plus 5 minutes gives 9:12:03 PM for
        // the ads reward, and plus 30 minutes gives 9:37:03 PM for the free shop item.
        rt.clock().fix(sys_days(year(2027) / January / 5) + hours(21) + minutes(7) + seconds(3));
    }
    void TearDown() override {
        Save::save = Save_json{};
        Resources_load::unload();
    }
    // The profile as the next start would find it.
    void restart() {
        // Going through the document text means only what is really stored survives. A failed
        // ASSERT here leaves restart() alone, not the calling test, and Save::save then keeps its
        // old value.
        Save_json back;
        ASSERT_TRUE(read_profile_document(profile_document_text(Save::save), back));
        Save::save = back;
    }
};

TEST_F(new_game, a_fresh_profile_gets_the_new_game_defaults) {
    defaults.Init();
    const Save_json& s = Save::save;
    // Slots 0 to 3 and 15 are open and the rest closed. Slot 15 has to be among them because it is
    // also the selected background.
    for (std::size_t i = 0; i < s.buyBackground.size(); ++i)
        EXPECT_EQ(s.buyBackground[i], i <= 3 || i == 15) << i;
    EXPECT_EQ(s.background_n, 15);
    EXPECT_EQ(s.miniGame_n, 7);
    EXPECT_EQ(s.price_pass, 50);
    EXPECT_TRUE(s.music && s.sound && s.pass_5);
    EXPECT_EQ(s.color_name, (Name_color{1, 1, 1, 1}));
    ASSERT_EQ(s.list_hero.size(), 1u);
    // Compares the whole hero, so a hero with only the right id would not pass.
    EXPECT_EQ(s.list_hero[0], Resources_load::list_hero[0]);
    EXPECT_EQ(s.hero_active_n, 0);
    EXPECT_EQ(s.multiplier, 0.0f);
    EXPECT_EQ(s.chest_chance,
              (std::vector<std::int32_t>{71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000}));
    EXPECT_EQ(s.dateTime_ads_reward, "1/5/2027 9:12:03 PM");
    EXPECT_EQ(s.dateTime_shop_free, "1/5/2027 9:37:03 PM");
    // Init leaves the flag false. It stays so until the setup is finished, which is why the next
    // start applies the defaults again.
    EXPECT_FALSE(s.new_game);
}

TEST_F(new_game, a_first_run_left_on_the_name_panel_starts_over_with_one_hero) {
    defaults.Init();
    // The player switched music and sound off, then left before confirming a name.
    Save::save.music = Save::save.sound = false;
    restart();
    // Moves the clock so that renewed times can be told from kept ones: the ads time goes from
    // 9:12:03 PM to 11:12:03 PM.
    rt.clock().shift(hours(2));
    defaults.Init();
    const Save_json& s = Save::save;
    EXPECT_TRUE(s.music && s.sound);
    EXPECT_EQ(s.dateTime_ads_reward, "1/5/2027 11:12:03 PM");
    EXPECT_EQ(s.dateTime_shop_free, "1/5/2027 11:37:03 PM");
    // The restored profile already owned one hero, so the defaults must replace the list;
    // appending to it would give two.
    EXPECT_EQ(s.list_hero.size(), 1u);
}

TEST_F(new_game, a_finished_setup_keeps_its_values_and_only_gains_background_15) {
    Save_json& s = Save::save;
    s.new_game = true;
    // Keeps the season reset out of this test, which is about the first-run defaults alone.
    s.pass_5 = true;
    s.music = false;
    s.background_n = 2;
    // The list must not be empty, or Init would put the first hero in.
    s.list_hero = {Hero{2}};
    s.dateTime_shop_free = "old";
    defaults.Init();
    EXPECT_FALSE(s.music);
    EXPECT_EQ(s.background_n, 2);
    EXPECT_EQ(s.dateTime_shop_free, "old");
    EXPECT_EQ(s.chest_chance, std::vector<std::int32_t>(10, 0));  // no new weights for a finished setup
    // Slots 0 to 3 stay closed here: only a profile with new_game false gets them from the
    // defaults.
    for (std::size_t i = 0; i < s.buyBackground.size(); ++i) EXPECT_EQ(s.buyBackground[i], i == 15) << i;
}

// The reader treats the Latin spelling as an unknown key, so the ones are dropped on reading and
// the record holds ten zeros. Init must not fill them in, as the setup is finished.
TEST_F(new_game, a_finished_profile_read_with_a_latin_c_key_keeps_zero_weights) {
    ASSERT_TRUE(read_profile_document(R"({"new_game": true, "pass_5": true, "list_hero": [{"id": 0}],
                                          "chest_chance": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]})",
                                      Save::save));
    defaults.Init();
    EXPECT_EQ(Save::save.chest_chance, std::vector<std::int32_t>(10, 0));
}

// The document has no pass_5, so it reads as false and triggers the reset. The short reward arrays
// come back at their full 71 slots, all false, and the price drops from 300 to 50.
TEST_F(new_game, the_season_reset_happens_once_for_a_profile_without_the_mark) {
    ASSERT_TRUE(
        read_profile_document(R"({"new_game": true, "buy_pass": true, "price_pass": 300, "pass_count": 12,
                                          "lv_pass_count": 33, "list_hero": [{"id": 0}],
                                          "pass_free_reward_add": [true, true], "pass_active_reward_add": [true]})",
                              Save::save));
    defaults.Init();
    Save_json& s = Save::save;
    EXPECT_FALSE(s.buy_pass);
    EXPECT_EQ(s.price_pass, 50);
    EXPECT_TRUE(s.pass_5);
    EXPECT_EQ(s.pass_count, 0);
    EXPECT_EQ(s.lv_pass_count, 0);
    EXPECT_EQ(s.pass_free_reward_add, std::vector<bool>(71, false));
    EXPECT_EQ(s.pass_active_reward_add, std::vector<bool>(71, false));

    // The new season's progress survives the next start.
    s.buy_pass = true;
    // These values would be wiped by a second reset. They survive because pass_5 was set by the
    // first Init and travels through the document with them.
    s.pass_count = 4;
    s.lv_pass_count = 2;
    s.pass_free_reward_add[1] = true;
    restart();
    defaults.Init();
    EXPECT_TRUE(Save::save.buy_pass);
    EXPECT_EQ(Save::save.pass_count, 4);
    EXPECT_EQ(Save::save.lv_pass_count, 2);
    EXPECT_TRUE(Save::save.pass_free_reward_add[1]);
}

// The repair works outside the first-run defaults: new_game is already true, yet an empty list
// still receives row 0 of the table, with a warning in the log.
TEST_F(new_game, a_finished_profile_without_heroes_gets_the_first_hero_back) {
    Save::save.new_game = true;
    Save::save.pass_5 = true;
    defaults.Init();
    ASSERT_EQ(Save::save.list_hero.size(), 1u);
    EXPECT_EQ(Save::save.list_hero[0].id, 0);
    EXPECT_TRUE(log.contains("warning", "owned no hero"));
}

TEST_F(new_game, without_a_hero_table_no_hero_is_invented) {
    // Empties the table that SetUp filled. Init then has no row 0 to copy and must leave the list
    // empty, while the defaults that need no table still apply.
    Resources_load::unload();
    defaults.Init();
    EXPECT_TRUE(Save::save.list_hero.empty());
    EXPECT_EQ(Save::save.background_n, 15);
}

}  // namespace
