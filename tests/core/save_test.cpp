// The save store: which stored copy is loaded, when both copies are written, and what a damaged or
// unwritable copy does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/event_manager.h"
#include "core/global_data.h"
#include "core/profile_document.h"
#include "core/save.h"
#include "core/temp_dir.h"
#include "support/engine_fixture.h"

namespace {

// The heroes get the ids 0 to heroes - 1 and everything not set here keeps its Save_json default,
// so profile(100, 2) holds 100 booty and heroes 0 and 1.
Save_json profile(int booty, int heroes) {
    Save_json s;
    s.booty_count = booty;
    for (int id = 0; id < heroes; ++id) s.list_hero.push_back(Hero{id});
    return s;
}

struct save_store : test_support::engine_fixture {
    test_support::temp_dir dir;
    test_support::log_capture log;
    // Set by open_store and null until then. The component belongs to the opened scene, so the
    // pointer must not be used once another scene has replaced it.
    Save* store = nullptr;

    // The record and the started flag are static and outlive a test, so they are reset on both
    // sides of it. The data directory is this test's own, which keeps stored copies from leaking
    // between tests.
    void SetUp() override {
        Save::save = Save_json{};
        GlobalData::start_game = false;
        rt.set_data_dir(dir.path());
    }
    void TearDown() override {
        Save::save = Save_json{};
        GlobalData::start_game = false;
    }
    // The tests of saving, events, pausing and quitting go through this component in a scene;
    // those that only load build a plain Save on the stack.
    void open_store() {
        open_scene([this](engine::scene& s) { store = &s.create("Save").add_component<Save>(); });
    }
    // Puts the encoded file on disk without going through the runtime's own preferences, so a test
    // can also plant text that is not a profile.
    void store_preference(const std::string& text) {
        dir.write("preferences.dat", engine::preference_store::encode({{"Save", text}}));
    }
    bool wrote_anything() const { return dir.exists("Save.json") || dir.exists("preferences.dat"); }
    // Asks the running preferences, not the file on disk. A missing entry and an empty one both
    // come back as an empty string.
    std::string preference_copy() {
        const std::string* text = rt.preferences().find("Save");
        return text ? *text : std::string();
    }
};

TEST_F(save_store, a_clean_device_keeps_the_fresh_record_and_writes_nothing) {
    open_store();
    Save::save.coint_count = 5;  // the record Init starts from stays when there is nothing stored
    store->Init();
    EXPECT_EQ(Save::save.coint_count, 5);
    EXPECT_FALSE(wrote_anything());
    // Having no Save.json is the normal first start, so it must not log the line that a broken
    // file logs.
    EXPECT_FALSE(log.contains("log", "Error Load File"));
}

TEST_F(save_store, chooses_between_the_two_copies_by_booty_and_hero_count) {
    struct row {
        int pref_booty, pref_heroes, file_booty, file_heroes;
        bool file_wins;
    };
    // The rows agree with one rule: the file wins if it has more booty or more heroes than the
    // preference copy, and the preference copy wins otherwise. In the fourth row 500 booty loses
    // to 100, because the file's 3 heroes beat 1.
    const row rows[] = {
        {100, 2, 100, 2, false},  // equal: the preference copy
        {100, 2, 101, 2, true},   // the file has more booty
        {100, 2, 100, 3, true},   // the file has more heroes
        {500, 1, 100, 3, true},   // more booty but fewer heroes in the preference copy: the file
        {100, 3, 99, 3, false},  {100, 3, 100, 1, false},
    };
    for (const row& r : rows) {
        // Each row has its own directory, so a copy written for one row cannot be read for the
        // next.
        test_support::temp_dir here;
        rt.set_data_dir(here.path());
        Save_json pref = profile(r.pref_booty, r.pref_heroes);
        // The names tell the copies apart where the counts cannot, as in the first row, where both
        // hold 100 booty and 2 heroes.
        pref.name_hero = "pref";
        Save_json file = profile(r.file_booty, r.file_heroes);
        file.name_hero = "file";
        here.write("preferences.dat",
                   engine::preference_store::encode({{"Save", profile_document_text(pref)}}));
        here.write("Save.json", profile_document_text(file));
        Save loader;
        loader.Load_game();
        EXPECT_EQ(Save::save.name_hero, r.file_wins ? "file" : "pref")
            << r.pref_booty << "/" << r.pref_heroes << " vs " << r.file_booty << "/" << r.file_heroes;
        // This holds for the rows the file wins too, so save_json need not be the text of the
        // record that was loaded.
        EXPECT_EQ(loader.save_json, profile_document_text(pref));  // the preference text as read
    }
}

TEST_F(save_store, one_copy_alone_is_used) {
    dir.write("Save.json", profile_document_text(profile(40, 1)));
    Save loader;
    loader.Load_game();
    EXPECT_EQ(Save::save.booty_count, 40);

    // Now the other way round: this directory has a preference copy and no Save.json. The record
    // in memory still holds 40 booty, yet the stored 7 replaces it, so the choice is made among
    // the stored copies and not against the current record.
    test_support::temp_dir other;
    rt.set_data_dir(other.path());
    other.write("preferences.dat",
                engine::preference_store::encode({{"Save", profile_document_text(profile(7, 2))}}));
    loader.Load_game();
    EXPECT_EQ(Save::save.booty_count, 7);
    EXPECT_EQ(Save::save.list_hero.size(), 2u);
}

TEST_F(save_store, a_broken_file_is_logged_and_the_preference_copy_used) {
    store_preference(profile_document_text(profile(10, 1)));
    // The text breaks off inside a key. Its booty of 99999 would beat the 10 of the preference
    // copy if the readable part were used, so the result shows that a broken file is dropped
    // whole.
    dir.write("Save.json", "{\"booty_count\": 99999, \"list_he");
    Save loader;
    loader.Load_game();
    EXPECT_EQ(Save::save.booty_count, 10);
    EXPECT_TRUE(log.contains("log", "Error Load File"));  // a plain log line, not an error
    EXPECT_FALSE(log.contains("error", "Error Load File"));
}

TEST_F(save_store, a_file_that_cannot_be_read_is_logged) {
    // A directory under this name makes the path exist while it cannot be read as a file, which
    // sets this case apart from a missing file.
    std::filesystem::create_directory(dir.file("Save.json"));
    Save loader;
    loader.Load_game();
    EXPECT_TRUE(log.contains("log", "Error Load File"));
    // With neither copy usable, the record stays as SetUp left it.
    EXPECT_TRUE(Save::save == Save_json{});
}

TEST_F(save_store, an_unreadable_preference_entry_counts_as_absent) {
    dir.write("Save.json", profile_document_text(profile(3, 1)));
    // Text that is not JSON, valid JSON that is an array and not an object, and no text at all.
    const char* entries[] = {"not json at all", "[1, 2, 3]", ""};
    for (const char* entry : entries) {
        // Without this reset, the 3 booty of the previous round could pass for a successful load.
        Save::save = Save_json{};
        store_preference(entry);
        engine::runtime fresh;  // a fresh start reads the preference file again
        fresh.set_data_dir(dir.path());
        Save loader;
        loader.Load_game();
        EXPECT_EQ(Save::save.booty_count, 3) << entry;
    }
    // A damaged preference file as a whole, too.
    dir.write("preferences.dat", "zelk-preferences 1\n4 999999\nSave{");
    engine::runtime fresh;
    fresh.set_data_dir(dir.path());
    Save::save = Save_json{};
    Save loader;
    loader.Load_game();
    EXPECT_EQ(Save::save.booty_count, 3);
    // Damage to the whole preference file is a plain log line as well, and the load goes on with
    // Save.json.
    EXPECT_TRUE(log.contains("log", "is damaged; starting empty"));
}

TEST_F(save_store, saving_writes_the_same_document_to_both_copies) {
    open_store();
    Save::save = profile(1234, 3);
    store->Save_game();
    // Built from the record after saving, and compared with save_json, the file and the preference
    // entry, which must all match it exactly.
    const std::string expected = profile_document_text(Save::save);
    EXPECT_EQ(store->save_json, expected);
    EXPECT_EQ(dir.read("Save.json"), expected);
    std::map<std::string, std::string, std::less<>> stored;
    // Decodes the bytes on disk, so an entry held only in memory would not pass.
    ASSERT_TRUE(engine::preference_store::decode(dir.read("preferences.dat"), stored));
    EXPECT_EQ(stored["Save"], expected);
    // Neither write may leave its temporary file behind.
    EXPECT_FALSE(dir.exists("Save.json.tmp"));
    EXPECT_FALSE(dir.exists("preferences.dat.tmp"));

    // And the next start reads it back.
    Save::save = Save_json{};
    store->Load_game();
    EXPECT_EQ(Save::save.booty_count, 1234);
}

TEST_F(save_store, a_failed_file_write_is_logged_and_leaves_the_previous_file_whole) {
    open_store();
    Save::save = profile(5, 1);
    store->Save_game();
    const std::string before = dir.read("Save.json");
    std::filesystem::create_directory(dir.file("Save.json.tmp"));  // the temporary file cannot be made

    Save::save.booty_count = 6;
    store->Save_game();
    EXPECT_TRUE(log.contains("log", "Error Save File"));
    EXPECT_EQ(dir.read("Save.json"), before);
    // The file still holds 5 booty and the preference copy 6, so the next load would pick the
    // newer record by its higher booty.
    EXPECT_EQ(preference_copy(), profile_document_text(Save::save));  // the preference copy stays written
}

// The four changes of the bus, and a change kept at once without one of its own (the review answer).
TEST_F(save_store, each_save_occasion_writes_the_profile_until_the_store_is_gone) {
    open_store();
    engine::Event<>* occasions[] = {
        &Event_manager::new_color_name_event, &Event_manager::close_addReward_event,
        &Event_manager::chose_background_event, &Event_manager::new_hero_power_event, &Save::save_now_event};
    // Booty goes up by one for each event, 1 to 5, so a document left by the event before cannot
    // pass for this one's.
    int booty = 0;
    for (engine::Event<>* occasion : occasions) {
        Save::save.booty_count = ++booty;
        occasion->raise();
        Save_json written;
        ASSERT_TRUE(read_profile_document(dir.read("Save.json"), written));
        EXPECT_EQ(written.booty_count, booty);
    }
    Event_manager::click_button_event.raise();  // not a save occasion
    // The record now differs from the stored 5. If the click caused a save, the file would read
    // 100.
    Save::save.booty_count = 100;
    Event_manager::click_button_event.raise();
    Save_json written;
    ASSERT_TRUE(read_profile_document(dir.read("Save.json"), written));
    EXPECT_EQ(written.booty_count, booty);

    // Opening another scene takes the store away. A listener left on these static events would be
    // called on a component that no longer exists, so each count must be back to zero.
    open_scene([](engine::scene& s) { s.create("nothing"); }, "Other");
    for (engine::Event<>* occasion : occasions) EXPECT_EQ(occasion->count(), 0u);
}

TEST_F(save_store, pausing_writes_only_once_started_and_quitting_always_writes) {
    open_store();
    // start_game is still false here, so neither the pause nor the resume may store anything.
    rt.application_pause(true);
    rt.application_pause(false);
    EXPECT_FALSE(wrote_anything());

    GlobalData::start_game = true;
    rt.application_pause(false);  // resuming writes nothing
    EXPECT_FALSE(wrote_anything());
    rt.application_pause(true);
    EXPECT_TRUE(dir.exists("Save.json"));

    // The file is removed and the flag cleared, so a Save.json found below can only come from
    // quitting, which does not depend on the flag.
    std::filesystem::remove(dir.file("Save.json"));
    GlobalData::start_game = false;
    rt.application_quit();
    EXPECT_TRUE(dir.exists("Save.json"));
}

}  // namespace
