// The faces: every letter of every text of the shipped table has a glyph in the face chosen for it,
// in both weights, so no language shows empty boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "offscreen_frame.h"
#include "platform/engine/localization.h"
#include "platform/sdl/font_set.h"

namespace {

TEST(font_set, turkish_and_ukrainian_letters_are_drawn_by_the_face_that_has_them) {
    platform::font_set fonts(test_support::font_dir());
    struct row {
        const char* text;
        platform::face expected;
    };
    // The face is chosen for a whole text: the ı in "altın" sends that entire line to latin, as
    // the ї does for the Ukrainian word, while the ü, ß and ç of "Größe Türkçe" stay with cjk.
    const row rows[] = {
        {"Choose a language", platform::face::cjk},    {"Выбери значок", platform::face::cjk},
        {"이름이 뭐예요?", platform::face::cjk},       {"Größe Türkçe", platform::face::cjk},
        {"Yeterli altın yok!", platform::face::latin}, {"Українська", platform::face::latin},
    };
    for (const row& r : rows) {
        for (bool bold : {false, true}) {
            EXPECT_EQ(fonts.face_for(r.text, bold), r.expected) << r.text;
            // Glyphs are checked too, since the expected face could still lack a letter in one of
            // the weights.
            EXPECT_TRUE(fonts.has_all_letters(fonts.face_for(r.text, bold), bold, r.text)) << r.text;
        }
    }
}

TEST(font_set, every_text_of_the_shipped_table_has_all_its_letters) {
    const std::filesystem::path file =
        std::filesystem::path(ZELK_SOURCE_DIR) / "assets/localization/Localization.csv";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not there yet";
    // Binary mode hands the parser the file's bytes unchanged, with no line-end translation.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    platform::font_set fonts(test_support::font_dir());
    const auto rows = engine::localization::parse_csv(text.str());
    // Row 0 holds the column titles and column 0 the row names; they only label a failure, so both
    // loops start at 1.
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c = 1; c < rows[r].size(); ++c)
            for (bool bold : {false, true}) {
                const std::string& cell = rows[r][c];
                EXPECT_TRUE(fonts.has_all_letters(fonts.face_for(cell, bold), bold, cell))
                    << rows[r][0] << " (" << rows[0][c] << "): " << cell;
            }
}

}  // namespace
