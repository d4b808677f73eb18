// The localization table: lookups by key in the current language, "English" when a language or a
// text is missing, "German" as the "Deutsch" column, texts on screen following a change at once, and
// the shipped table complete in all six languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/game_app.h"
#include "platform/engine/localization.h"
#include "platform/engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

// Feeds a four-column CSV held in memory to the localization table, then turns to the real asset
// file. The in-memory tests load, pick a language and read texts back, first from a bare table and
// then through a label in a running scene. The last two tests need the source tree's assets: one
// goes through the application's own configuration, the other parses the CSV directly and checks
// its rows without a table. The sample rows carry the awkward cases: an empty cell, a quoted field
// with a comma and doubled quotes, and a final line ending in CRLF.
const char* const small_table =
    "key,English,Russian,Deutsch\n"
    "UI.Play,Play,Играть,Spielen\n"
    "UI.Shop,Shop,,Laden\n"
    "\"Info.Quote\",\"Say \"\"hi\"\", then go\",\"Скажи «привет», потом иди\",Sag „hallo“\r\n";

TEST(localization, answers_the_current_language_and_falls_back_to_english) {
    engine::localization table;
    ASSERT_TRUE(table.load(small_table));
    table.add_alias("German", "Deutsch");
    struct row {
        const char* language;
        const char* key;
        const char* expected;
    };
    // One table serves all rows in turn, so the Russian row after "Klingon" also shows that an
    // unknown language does not block a later switch. A key found nowhere comes back as its own
    // name.
    const row rows[] = {
        {"English", "UI.Play", "Play"},
        {"Russian", "UI.Play", "Играть"},
        {"Russian", "UI.Shop", "Shop"},  // an empty cell
        {"Deutsch", "UI.Shop", "Laden"},
        {"German", "UI.Shop", "Laden"},  // the alias
        {"Klingon", "UI.Play", "Play"},  // a language the table does not have
        {"Russian", "UI.Nothing", "UI.Nothing"},
        {"English", "Info.Quote", "Say \"hi\", then go"},
        {"Russian", "Info.Quote", "Скажи «привет», потом иди"},
        {"German", "Info.Quote", "Sag „hallo“"},
    };
    for (const row& r : rows) {
        table.set_language(r.language);
        EXPECT_EQ(table.text(r.key), r.expected) << r.language << " " << r.key;
    }
}

TEST(localization, a_text_that_is_not_a_table_is_refused_and_the_old_one_kept) {
    engine::localization table;
    ASSERT_TRUE(table.load(small_table));
    EXPECT_FALSE(table.load("just one line"));
    EXPECT_FALSE(table.load(""));
    // No language was set here, so this also relies on English being the default.
    EXPECT_EQ(table.text("UI.Play"), "Play");
}

using localized_text = test_support::engine_fixture;

TEST_F(localized_text, a_text_bound_to_a_key_follows_a_language_change_at_once) {
    ASSERT_TRUE(rt.localization().load(small_table));
    rt.localization().add_alias("German", "Deutsch");
    engine::ui::text* label = nullptr;
    open_scene([&](engine::scene& s) { label = &s.create("play_t").add_component<engine::ui::text>(); });
    label->set_key("UI.Play");
    EXPECT_EQ(label->value(), "Play");
    rt.localization().set_language("German");
    EXPECT_EQ(label->value(), "Spielen");  // no frame in between
    // Setting a plain value drops the key; were it still bound, the switch to Russian would turn
    // the label into "Играть".
    label->set("12:00");
    rt.localization().set_language("Russian");
    EXPECT_EQ(label->value(), "12:00");  // a plain text stays as it was set
}

TEST(localization, the_game_set_up_loads_the_table_in_english_with_german_as_deutsch) {
    engine::log::set_muted(true);
    engine::runtime rt;
    app::options opts;
    opts.headless = true;
    opts.asset_dir = std::string(ZELK_SOURCE_DIR) + "/assets";
    opts.data_dir = (std::filesystem::temp_directory_path() / "zelk_localization_test").string();
    // An empty string means success; otherwise the returned message appears in the failure output.
    ASSERT_EQ(app::configure_runtime(rt, opts), "");
    engine::log::set_muted(false);
    auto& table = rt.localization();
    ASSERT_TRUE(table.loaded());
    EXPECT_EQ(table.language(), "English");
    // Compared with the table's own cell instead of a literal, so rewording the shipped text does
    // not break the test.
    EXPECT_EQ(table.text("UI.Play"), table.cell("UI.Play", "English"));
    table.set_language("German");
    EXPECT_EQ(table.text("UI.Play"), table.cell("UI.Play", "Deutsch"));
    std::filesystem::remove_all(opts.data_dir);
}

// The shipped table: every key has a text in all six languages.
TEST(localization, every_key_of_the_shipped_table_has_a_text_in_every_language) {
    const std::filesystem::path file =
        std::filesystem::path(ZELK_SOURCE_DIR) / "assets/localization/Localization.csv";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not there yet";
    // Binary mode hands the parser the file's line endings unchanged.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto rows = engine::localization::parse_csv(text.str());
    ASSERT_FALSE(rows.empty());
    const std::vector<std::string> header = {"key",       "English", "Russian", "Korean",
                                             "Ukrainian", "Turkish", "Deutsch"};
    ASSERT_EQ(rows[0], header);
    std::set<std::string> seen;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // Must stop the test here, since the next line reads the key from row[0].
        ASSERT_FALSE(row.empty());
        EXPECT_TRUE(seen.insert(row[0]).second) << "key " << row[0] << " twice";
        // The cell loop below indexes by the header's size, so a short row has to end the test
        // first. The message counts from one with the header as row 1: r = 1 is reported as row 2.
        ASSERT_EQ(row.size(), header.size()) << "row " << r + 1 << " (" << row[0] << ")";
        for (std::size_t c = 1; c < header.size(); ++c)
            EXPECT_FALSE(row[c].empty()) << row[0] << " has no " << header[c] << " text";
    }
}

}  // namespace
