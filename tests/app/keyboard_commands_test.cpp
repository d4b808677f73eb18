// `type TEXT` through the game's keyboard in the real menu scene: key by key, with shift, the symbol
// page and Korean composition, and a clear failure when it cannot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/script_runner.h"
#include "app/subsystem_commands.h"
#include "core/global_data.h"
#include "core/save.h"
#include "menu/custom_keyboard.h"
#include "platform/engine/system_language.h"
#include "scenes/game_scenes.h"
#include "support/engine_fixture.h"

namespace {

// Each test opens the real menu, then drives it with script lines through `runner`; a line returns
// an empty string on success and its error text otherwise. The tests change two globals,
// Save::save and GlobalData::start_game. Their copies are taken as the fixture is built, before
// SetUp resets anything, and TearDown puts them back, so no test leaves its save to the next.
struct type_line : test_support::engine_fixture {
    Save_json saved = Save::save;
    bool saved_start_game = GlobalData::start_game;
    // The callback advances the game by one frame of fixed length, so a "wait" passes in game time
    // and does not depend on the speed of the machine.
    app::script_runner runner{rt, [this] { rt.frame(frame_seconds); }, frame_seconds};

    // The system language is pinned to "en" so that the host's own setting cannot change the
    // result. Save, commands and scenes must all be in place before open_name_panel opens "Main".
    void SetUp() override {
        if (const char* assets = std::getenv("ZELK_ASSET_DIR")) rt.resources().set_root(assets);
        engine::set_system_language_source([] { return std::string("en"); });
        Save::save = Save_json{};
        Save::save.new_game = true;
        app::register_keyboard_commands(runner, rt);
        game_scenes::register_all(rt.scenes());
    }
    void TearDown() override {
        engine::set_system_language_source(nullptr);
        Save::save = saved;
        GlobalData::start_game = saved_start_game;
    }
    // The language goes into the save before the scene is opened, so the menu starts with it. By
    // the tests below, 0 gives the ENG layout alone, 1 gives ENG and RU, and 2 takes Korean. It
    // returns void because the ASSERT macros leave the function with a plain return.
    void open_name_panel(int language) {
        Save::save.language_n = language;
        rt.scenes().open("Main");
        run_frames(2);
        ASSERT_EQ(runner.run_line("tap Panel_Manager.Open_statistics_panel"), "");
        ASSERT_EQ(runner.run_line("wait 0.2"), "");
        ASSERT_EQ(runner.run_line("tap Panel_Manager.Open_name_panel"), "");
        ASSERT_EQ(runner.run_line("wait 0.2"), "");
    }
    // Goes through the static instance, so call it only once a scene with the keyboard is open.
    std::string typed() const { return CustomKeyboard::instance->inputFild->value(); }
};

TEST_F(type_line, types_key_by_key_with_shift_and_the_symbol_page) {
    open_name_panel(0);
    // Opening the panel does not focus the field; the tap on it below does.
    EXPECT_EQ(runner.run_line("type Zelk"), "no input field is focused");
    ASSERT_EQ(runner.run_line("tap inputField"), "");
    EXPECT_EQ(runner.run_line("type Zelk"), "");
    EXPECT_EQ(runner.run_line("expect visible keyboard_0"), "");  // back on the lower case after "Z"
    EXPECT_EQ(runner.run_line("type 2027!  # a comment"), "");
    EXPECT_EQ(runner.run_line("expect visible symbolPanel"), "");
    // The symbol page was still up after "!", so this letter has to leave it first.
    EXPECT_EQ(runner.run_line("type x"), "");
    EXPECT_EQ(runner.run_line("expect hidden symbolPanel"), "");
    EXPECT_EQ(typed(), "Zelk2027!x");
    EXPECT_EQ(runner.run_line("expect text inputField Zelk2027!x"), "");
    ASSERT_EQ(runner.run_line("tap Name_panel.Ok"), "");
    ASSERT_EQ(runner.run_line("wait 0.2"), "");
    EXPECT_EQ(Save::save.name_hero, "Zelk2027!x");
}

TEST_F(type_line, korean_text_is_typed_as_its_jamo_and_composes_back) {
    open_name_panel(2);
    ASSERT_EQ(runner.run_line("tap inputField"), "");
    EXPECT_EQ(runner.run_line("type 김철수 까치"), "");
    EXPECT_EQ(typed(), "김철수 까치");
    ASSERT_EQ(runner.run_line("tap CustomKeyboard.Close"), "");
    ASSERT_EQ(runner.run_line("tap inputField"), "");
    EXPECT_EQ(runner.run_line("type 가"), "");  // opened again: a syllable of its own
    EXPECT_EQ(typed(), "김철수 까치가");
    // The name holds 7 characters by now (3 + 1 + 2, and the one just added), so 9 of these 16 fit
    // and the last 7 are dropped. The line still succeeds.
    EXPECT_EQ(runner.run_line("type 나다라마바사아자차카타파하가나다"), "");  // past the 16 the name takes
    EXPECT_EQ(typed(), "김철수 까치가나다라마바사아자차");
}

TEST_F(type_line, a_letter_of_the_other_layout_is_typed_after_the_switch_key) {
    open_name_panel(1);
    ASSERT_EQ(runner.run_line("tap inputField"), "");
    EXPECT_EQ(runner.run_line("type Мир"), "");
    EXPECT_EQ(runner.run_line("type 1Q"), "");  // from the symbol page to the English capitals
    // The capitals stay up after "Q" because no lower case letter follows it.
    EXPECT_EQ(runner.run_line("expect visible keyboardCaps_0"), "");
    // The label reads RU while the English capitals are showing, so it does not name the page in
    // view.
    EXPECT_EQ(runner.run_line("expect text languageNameCaps RU"), "");
    EXPECT_EQ(runner.run_line("type ё"), "");
    EXPECT_EQ(typed(), "Мир1Qё");
}

TEST_F(type_line, a_character_on_no_layout_fails_and_names_it) {
    struct row {
        int language;
        const char* text;
        const char* error;
    };
    // The error names the first character without a key: "ab" passes in the first row and only the
    // third character is reported. In the last row the quote stands inside the text, so it counts
    // as a character to type, not as quoting.
    const row rows[] = {
        {1, "ab김", "no key types '김' on the ENG or RU layouts"},
        {0, "Жанна", "no key types 'Ж' on the ENG layout"},
        {0, "a\"b", "no key types '\"' on the ENG layout"},
    };
    for (const row& r : rows) {
        open_name_panel(r.language);
        ASSERT_EQ(runner.run_line("tap inputField"), "");
        EXPECT_EQ(runner.run_line(std::string("type ") + r.text), r.error);
        ASSERT_EQ(runner.run_line("tap CustomKeyboard.Close"), "");
    }
}

TEST_F(type_line, quotes_keep_the_spaces_at_either_end) {
    open_name_panel(0);
    ASSERT_EQ(runner.run_line("tap inputField"), "");
    // Two spaces before and one after the text lie inside the quotes and are typed; the blanks and
    // the comment after the closing quote are not.
    EXPECT_EQ(runner.run_line("type \"  a-b \"  # a comment"), "");
    EXPECT_EQ(typed(), "  a-b ");
    EXPECT_EQ(runner.run_line("type  c "), "");  // unquoted, the spaces around it are the line's
    EXPECT_EQ(typed(), "  a-b c");
}

TEST_F(type_line, a_closed_keyboard_types_nothing) {
    open_name_panel(0);
    ASSERT_EQ(runner.run_line("tap inputField"), "");
    ASSERT_EQ(runner.run_line("tap CustomKeyboard.Close"), "");
    EXPECT_EQ(runner.run_line("type abc"), "no input field is focused");
    // The keyboard is closed here too, yet the missing text is what gets reported, so that check
    // comes before the one for a focused field.
    EXPECT_EQ(runner.run_line("type"), "type needs a text");
}

}  // namespace
