// The engine's preference store and atomic file writes, which hold the two stored profile copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/temp_dir.h"
#include "platform/engine/file_io.h"
#include "platform/engine/preference_store.h"
#include "support/engine_fixture.h"

namespace {

using values = std::map<std::string, std::string, std::less<>>;

TEST(preference_store, keeps_any_bytes_across_a_restart) {
    test_support::temp_dir dir;
    // The explicit length carries the string past the zero byte, where a plain C string would end.
    // The text also imitates a length line and the file header, so a store that split its file by
    // lines, and not by the stored lengths, would misread it.
    const std::string tricky = std::string("line one\n3 4\nzelk-preferences 1\n\0nul", 35) + "\xD1\x81";
    {
        // The inner scope destroys this store before the second one opens the directory, so the
        // values checked later can only have come from the file.
        engine::preference_store store;
        store.set_directory(dir.path());
        EXPECT_FALSE(store.has_key("Save"));
        store.set_string("Save", tricky);
        store.set_string("Other", "");
        store.set_string("Gone", "x");
        // Deleted before save(), so the key must not reach the file at all.
        store.delete_key("Gone");
        ASSERT_TRUE(store.save());
    }
    engine::preference_store again;
    again.set_directory(dir.path());
    ASSERT_NE(again.find("Save"), nullptr);
    EXPECT_EQ(*again.find("Save"), tricky);
    // An empty value still counts as a stored key; has_key tells it apart from one that was
    // deleted.
    EXPECT_TRUE(again.has_key("Other"));
    EXPECT_FALSE(again.has_key("Gone"));
    // The write goes through a temporary name, which must be gone once the save has succeeded.
    EXPECT_FALSE(dir.exists("preferences.dat.tmp"));
}

TEST(preference_store, decodes_what_it_encodes_and_refuses_damage) {
    const values stored = {{"Save", "{\n}\n"}, {"k", "v"}};
    values back;
    ASSERT_TRUE(engine::preference_store::decode(engine::preference_store::encode(stored), back));
    EXPECT_EQ(back, stored);

    // A sound entry is a line with the key length and the value length, then key and value back to
    // back, then a newline: "4 2\nSave{}\n" is the key Save with the value {}. Each text here
    // breaks one part of that form or the header, and decoding is strict enough that a stray space
    // or a minus sign is refused.
    const std::string damaged[] = {
        "",
        "zelk-preferences 2\n",
        "zelk-preferences 1\n4 5\nSave{}",                       // value shorter than its length
        "zelk-preferences 1\n4 2\nSave{}",                       // no newline after the value
        "zelk-preferences 1\n4 2\nSave{}x",                      // something else after the value
        "zelk-preferences 1\n4 99999999999999999999\nSave{}\n",  // a length past any size
        "zelk-preferences 1\n-4 2\nSave{}\n",
        "zelk-preferences 1\n4 2 \nSave{}\n",
        "zelk-preferences 1\n4\n",
        "zelk-preferences 1\n 4 2\nSave{}\n",
    };
    for (const std::string& bytes : damaged) {
        // Filled beforehand to show that a refused text leaves the caller's map as it was, with
        // its one entry.
        values out = {{"kept", "as it was"}};
        EXPECT_FALSE(engine::preference_store::decode(bytes, out)) << bytes;
        EXPECT_EQ(out.size(), 1u) << bytes;
    }
    // The header alone is a valid store with no entries, whereas the empty text above is damage.
    values empty;
    EXPECT_TRUE(engine::preference_store::decode("zelk-preferences 1\n", empty));
    EXPECT_TRUE(empty.empty());
}

TEST(preference_store, a_damaged_file_is_logged_and_the_store_starts_empty) {
    test_support::log_capture log;
    test_support::temp_dir dir;
    // The entry promises a value of 100 bytes, but only one byte follows the key.
    dir.write("preferences.dat", "zelk-preferences 1\n4 100\nSave{");
    engine::preference_store store;
    // Setting the directory is what reads the file, so the log capture has to exist before this
    // call.
    store.set_directory(dir.path());
    EXPECT_FALSE(store.has_key("Save"));
    EXPECT_TRUE(log.contains("log", "is damaged; starting empty"));
}

TEST(preference_store, a_failed_write_says_so_and_keeps_the_values) {
    test_support::log_capture log;
    test_support::temp_dir dir;
    engine::preference_store store;
    // The parent directory does not exist and the store does not create it, so the file cannot be
    // opened for writing.
    store.set_directory(dir.file("not/there"));
    store.set_string("Save", "text");
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(log.contains("log", "Preferences: cannot create"));
    // The values stay in memory after the failed write.
    EXPECT_EQ(*store.find("Save"), "text");
}

TEST(preference_store, follows_the_runtime_data_dir) {
    test_support::temp_dir first, second;
    engine::runtime rt;
    rt.set_data_dir(first.path());
    rt.preferences().set_string("Save", "one");
    // Saved before the switch, because changing the data directory replaces the values in memory
    // with those of the new directory. Coming back to the first one rereads this file.
    ASSERT_TRUE(rt.preferences().save());
    rt.set_data_dir(second.path());
    EXPECT_FALSE(rt.preferences().has_key("Save"));
    EXPECT_EQ(rt.preferences().file_path(), second.file("preferences.dat"));
    rt.set_data_dir(first.path());
    EXPECT_EQ(*rt.preferences().find("Save"), "one");
}

TEST(file_io, an_atomic_write_replaces_the_whole_file_or_nothing) {
    test_support::temp_dir dir;
    const std::string path = dir.file("Save.json");
    // The pieces are written one after another as a single file. An empty result means success; on
    // failure the result holds text.
    EXPECT_EQ(engine::write_file_atomically(path, {"first ", "and ", "more"}), "");
    EXPECT_EQ(dir.read("Save.json"), "first and more");
    EXPECT_EQ(engine::write_file_atomically(path, "second"), "");
    EXPECT_EQ(dir.read("Save.json"), "second");
    EXPECT_FALSE(dir.exists("Save.json.tmp"));

    // A directory that occupies the temporary name makes the write fail before the target file is
    // touched.
    std::filesystem::create_directory(dir.file("Save.json.tmp"));
    EXPECT_NE(engine::write_file_atomically(path, "third"), "");
    EXPECT_EQ(dir.read("Save.json"), "second");  // the previous copy is whole
}

TEST(file_io, reading_tells_a_missing_file_from_one_that_fails) {
    test_support::temp_dir dir;
    EXPECT_EQ(engine::read_whole_file(dir.file("none")).state, engine::file_read::status::missing);
    // The path exists but is a directory, so this is a failure and not a missing file. Callers can
    // thus tell nothing stored from something unreadable.
    EXPECT_EQ(engine::read_whole_file(dir.path()).state, engine::file_read::status::failed);
    // Long enough to show that the content is not cut at some small buffer size.
    const std::string big(100000, 'z');
    dir.write("big", big);
    const engine::file_read read = engine::read_whole_file(dir.file("big"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, big);
}

}  // namespace
