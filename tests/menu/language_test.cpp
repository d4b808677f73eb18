// The device's default language, the language panel and its first-run lock.
#include <gtest/gtest.h>

#include <string>

#include "core/event_manager.h"
#include "menu/language_panel.h"
#include "menu/localization_table.h"
#include "menu/settings_panel.h"
#include "menu_fixture.h"
#include "platform/engine/runtime.h"
#include "platform/engine/system_language.h"
#include "platform/engine/ui/text.h"

namespace {

using menu_test::raise_counter;

// The scene is not opened in SetUp. A test sets `device` and the profile first and then calls
// build(), because opening the scene is what picks the default language. Later steps call the
// panel's own operations and read the result from three places: the localization, the translated
// title and the highlighted button.
struct language : menu_test::menu_fixture {
    language_panel* languages = nullptr;
    engine::ui::text* title = nullptr;
    std::string device = "en";

    void SetUp() override {
        // The lambda reads `device` at every call, so a test can change the language between two
        // builds without installing the source again.
        engine::set_system_language_source([this] { return device; });
    }
    // The source captures this fixture, so it has to go before the fixture does.
    void TearDown() override { engine::set_system_language_source(nullptr); }

    void build() {
        open_scene([this](engine::scene& s) {
            s.create("Settings").add_component<Settings_panel>();
            auto& panel = s.create("language_panel_");
            languages = &panel.add_component<language_panel>();
            // The buttons are pushed in language order: the index in button_i is the number that
            // New_Language takes and chosen() returns.
            for (int n = 0; n < 6; ++n)
                languages->button_i.push_back(
                    &panel.add_child("language_panel.New_Language_" + std::to_string(n))
                         .add_component<engine::ui::image>());
            // Two separate empty sprites are enough, as chosen() only compares which sprite object
            // a button holds.
            languages->chose_sprite = std::make_shared<engine::sprite>();
            languages->normal_sprite = std::make_shared<engine::sprite>();
            auto& close = panel.add_child("close_b");
            languages->close_b = &close;
            languages->button_close = &close.add_component<engine::ui::button>();
            title = &s.create("title").add_component<engine::ui::text>();
            // The title holds a key and no fixed text, so its value shows which language is really
            // in use.
            title->set_key("UI.Language_Title");
        });
    }
    // Returns the index of the highlighted button, or -1 if none is. A second highlighted button
    // is reported as a failure here and does not stop the test.
    int chosen() const {
        int found = -1;
        for (int n = 0; n < 6; ++n)
            if (languages->button_i[static_cast<std::size_t>(n)]->picture == languages->chose_sprite) {
                EXPECT_EQ(found, -1) << "two buttons chosen";
                found = n;
            }
        return found;
    }
};

TEST_F(language, the_device_language_is_the_first_run_default) {
    struct row {
        const char* device;
        const char* language;
        const char* title;
    };
    // Korean is one of the panel's languages, yet a "ko" device starts in English, as does a
    // device that reports nothing.
    const row rows[] = {
        {"ru", "Russian", "Выбери язык"},
        {"de", "German", "Sprache wählen"},
        {"ko", "English", "Choose a language"},
        {"", "English", "Choose a language"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.device);
        device = r.device;
        build();
        EXPECT_EQ(rt.localization().language(), r.language);
        EXPECT_EQ(title->value(), r.title);
    }
}

// Only the part before the territory or encoding counts: "ru_RU.UTF-8" gives "ru". The C and POSIX
// locales name no language and give an empty code.
TEST_F(language, a_locale_names_its_language) {
    EXPECT_EQ(engine::language_code_of_locale("ru_RU.UTF-8"), "ru");
    EXPECT_EQ(engine::language_code_of_locale("de-AT"), "de");
    EXPECT_EQ(engine::language_code_of_locale("C.UTF-8"), "");
    EXPECT_EQ(engine::language_code_of_locale("POSIX"), "");
}

TEST_F(language, the_first_run_highlights_the_first_language_and_locks_the_panel_until_one_is_chosen) {
    device = "ru";
    build();
    // False is the first-run state; the tests of a later run set it to true.
    Save::save.new_game = false;
    raise_counter<> changed(Event_manager::new_language_event);
    languages->Init();
    // The highlight and the language in use differ here: button 0 is marked while the texts stay
    // Russian.
    EXPECT_EQ(chosen(), 0);
    EXPECT_FALSE(languages->close_b->active_self());
    EXPECT_FALSE(languages->button_close->interactable);
    EXPECT_EQ(rt.localization().language(), "Russian");  // the device's, until the player picks
    EXPECT_EQ(changed.count, 0);

    // One choice does everything at once: it stores the number, moves the highlight, unlocks the
    // close button, switches the texts and raises the event once.
    languages->New_Language(2);
    EXPECT_EQ(Save::save.language_n, 2);
    EXPECT_EQ(chosen(), 2);
    EXPECT_TRUE(languages->close_b->active_self());
    EXPECT_TRUE(languages->button_close->interactable);
    EXPECT_EQ(rt.localization().language(), "Korean");
    EXPECT_EQ(title->value(), "언어를 선택하세요");
    EXPECT_EQ(changed.count, 1);
}

TEST_F(language, a_later_run_applies_the_stored_language_over_the_device_default) {
    device = "ru";
    build();
    // Without this the check after Init() could pass with no device default to override.
    ASSERT_EQ(rt.localization().language(), "Russian");
    Save::save.new_game = true;
    Save::save.language_n = 5;
    raise_counter<> changed(Event_manager::new_language_event);
    languages->Init();
    // The panel's own name for the column ("German" is what a German device asks for).
    EXPECT_EQ(rt.localization().language(), "Deutsch");
    EXPECT_EQ(title->value(), "Sprache wählen");
    EXPECT_EQ(chosen(), 5);
    EXPECT_EQ(changed.count, 1);
}

TEST_F(language, a_stored_language_that_does_not_exist_becomes_english) {
    build();
    Save::save.new_game = true;
    // 6 is the first number past the six languages and -1 the last one before them. The corrected
    // 0 is also written back to the profile.
    for (int bad : {6, -1, 1000}) {
        Save::save.language_n = bad;
        languages->Init();
        EXPECT_EQ(Save::save.language_n, 0);
        EXPECT_EQ(rt.localization().language(), "English");
        EXPECT_EQ(chosen(), 0);
    }
}

TEST_F(language, the_panel_names_every_language_as_the_table_does) {
    build();
    for (int n = 0; n < localization_table::language_count; ++n) {
        languages->New_Language(n);
        EXPECT_EQ(rt.localization().language(), localization_table::language_names[n]);
        // Every name is a column (or the alias of one): nothing falls back to English but English.
        const std::string hint = rt.localization().text("UI.Name_Hint");
        // Checks both directions: language 0 must give the English hint and the others must not.
        // If language 5 fell back to English, this would compare true with false and fail.
        EXPECT_EQ(hint == "Enter your name", n == 0) << localization_table::language_names[n];
    }
}

}  // namespace
