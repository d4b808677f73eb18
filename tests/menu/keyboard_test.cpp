// The game's keyboard: layouts, capitals, the layout switch and its labels, the key click, and the
// Korean composition of jamo into syllables.
#include <gtest/gtest.h>

#include <string>

#include "menu/custom_keyboard.h"
#include "menu/hangul_composer.h"
#include "menu/input_field_custom.h"
#include "menu/keyboard_layouts.h"
#include "menu/upper_case.h"
#include "menu/utf8_text.h"
#include "menu_fixture.h"
#include "platform/engine/audio.h"

namespace {

struct keyboard : menu_test::menu_fixture {
    CustomKeyboard* keys = nullptr;
    engine::ui::input_field* field = nullptr;
    engine::audio_source* click = nullptr;
    engine::ui::text* lower_label = nullptr;
    engine::ui::text* caps_label = nullptr;
    engine::ui::text key_text;  // a key's text, set per press

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& root = s.create("CustomKeyboard");
            keys = &root.add_component<CustomKeyboard>();
            click = &root.add_component<engine::audio_source>();
            auto clip = std::make_shared<engine::sound_clip>();
            keys->audioClip = clip;
            auto& main = root.add_child("mainPanel");
            main.set_active(false);
            keys->mainPanel = &main;
            for (int n = 0; n < 6; ++n) {
                keys->keyboard.push_back(&main.add_child("keyboard_" + std::to_string(n)));
                keys->keyboardCaps.push_back(&main.add_child("keyboardCaps_" + std::to_string(n)));
            }
            keys->symbolPanel = &main.add_child("symbolPanel");
            keys->symbolPanel->set_active(false);
            lower_label = &main.add_child("lower_label").add_component<engine::ui::text>("ENG");
            caps_label = &main.add_child("caps_label").add_component<engine::ui::text>("ENG");
            keys->languageName = {lower_label};
            keys->languageNameCaps = {caps_label};
            auto& field_object = s.create("inputField");
            field = &field_object.add_component<engine::ui::input_field>();
            field_object.add_component<InputFieldCustom>();
        });
    }
    void press(const std::string& key) {
        key_text.set(key);
        keys->Input(&key_text);
    }
    void type(const std::string& text) {
        for (char32_t c : utf8_text::decode(text)) press(utf8_text::encode(c));
    }
    std::vector<std::string> shown_pages() const {
        std::vector<std::string> out;
        for (auto* list : {&keys->keyboard, &keys->keyboardCaps})
            for (auto* page : *list)
                if (page->visible()) out.push_back(page->name());
        if (keys->symbolPanel->visible()) out.push_back("symbolPanel");
        return out;
    }
};

TEST_F(keyboard, tapping_the_field_opens_the_keyboard_on_the_interface_language) {
    Save::save.language_n = 1;
    tap("inputField");
    EXPECT_EQ(keys->inputFild, field);
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(keys->mainPanel->visible());
    EXPECT_EQ(keys->language, 1);
    EXPECT_FALSE(keys->caps);
    EXPECT_EQ(shown_pages(), std::vector<std::string>{"keyboard_1"});
    EXPECT_EQ(click->one_shots_started(), 1);
}

TEST_F(keyboard, capitals_apply_to_the_next_keys_until_a_layout_is_opened_again) {
    keys->Open(field);
    keys->OpenLanguageCaps();
    EXPECT_EQ(shown_pages(), std::vector<std::string>{"keyboardCaps_0"});
    press("m");
    press("i");
    keys->OpenLanguage();
    press("r");
    EXPECT_EQ(field->value(), "MIr");
}

TEST_F(keyboard, capitals_follow_each_language) {
    struct row {
        int language;
        const char* key;
        const char* capital;
    };
    const row rows[] = {{0, "q", "Q"}, {1, "ё", "Ё"}, {3, "ґ", "Ґ"},  {3, "ї", "Ї"},
                        {4, "i", "İ"}, {4, "ı", "I"}, {4, "ş", "Ş"},  {5, "ä", "Ä"},
                        {5, "ß", "ß"}, {0, "1", "1"}, {2, "ㅂ", "ㅂ"}};
    for (const row& r : rows) {
        EXPECT_EQ(upper_case::of_utf8(r.key, r.language == keyboard_layouts::turkish), r.capital) << r.key;
    }
}

TEST_F(keyboard, every_capitals_page_is_its_lower_page_in_capitals) {
    for (int n = 0; n < keyboard_layouts::layout_count; ++n) {
        const auto& layout = keyboard_layouts::languages[static_cast<std::size_t>(n)];
        for (std::size_t r = 0; r < 3; ++r) {
            if (n == keyboard_layouts::korean && r == 0) continue;  // shift gives the tense consonants
            EXPECT_EQ(upper_case::of_utf8(std::string(layout.lower[r]), n == keyboard_layouts::turkish),
                      std::string(layout.caps[r]))
                << layout.short_name << " row " << r;
        }
    }
}

TEST_F(keyboard, delete_removes_the_last_character_whatever_its_length) {
    keys->Open(field);
    field->set_value("Юна한");
    keys->Delete();
    EXPECT_EQ(field->value(), "Юна");
    keys->Delete();
    keys->Delete();
    keys->Delete();
    keys->Delete();  // an empty field stays empty
    EXPECT_EQ(field->value(), "");
}

TEST_F(keyboard, the_switch_key_goes_between_english_and_the_interface_language_naming_the_way_back) {
    Save::save.language_n = 3;
    keys->Open(field);
    EXPECT_EQ(shown_pages(), std::vector<std::string>{"keyboard_3"});
    EXPECT_EQ(lower_label->value(), "ENG");
    keys->ChoseLanguage();
    EXPECT_EQ(keys->language, 0);
    EXPECT_EQ(shown_pages(), std::vector<std::string>{"keyboard_0"});
    EXPECT_EQ(lower_label->value(), "UK");
    EXPECT_EQ(caps_label->value(), "UK");
    keys->ChoseLanguage();
    EXPECT_EQ(keys->language, 3);
    EXPECT_EQ(shown_pages(), std::vector<std::string>{"keyboard_3"});
    EXPECT_EQ(lower_label->value(), "ENG");

    keys->ChoseLanguage();  // to English, then closed and opened again: back on Ukrainian
    keys->Close();
    keys->Open(field);
    EXPECT_EQ(keys->language, 3);
    EXPECT_EQ(lower_label->value(), "ENG");
}

TEST_F(keyboard, the_symbol_page_replaces_the_letters_and_gives_them_back) {
    keys->Open(field);
    keys->OpenLanguageCaps();
    keys->OpenSymbol();
    EXPECT_EQ(shown_pages(), std::vector<std::string>{"symbolPanel"});
    keys->CloseSymbol();
    EXPECT_EQ(shown_pages(), std::vector<std::string>{"keyboard_0"});
    EXPECT_FALSE(keys->caps);
    keys->OpenSymbol();
    keys->Close();  // left on the symbols, it opens on the letters again
    keys->Open(field);
    EXPECT_EQ(shown_pages(), std::vector<std::string>{"keyboard_0"});
}

TEST_F(keyboard, closing_hides_the_keyboard_and_every_key_clicks_whatever_the_sound_switch) {
    Save::save.sound = false;
    keys->Open(field);  // Open, via OpenLanguage: one click
    press("a");
    keys->Delete();
    keys->OpenSymbol();
    keys->Close();
    EXPECT_FALSE(keys->mainPanel->visible());
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(click->one_shots_started(), 5);
}

TEST_F(keyboard, the_field_keeps_its_length_limit) {
    field->character_limit = 3;
    keys->Open(field);
    type("abcd");
    EXPECT_EQ(field->value(), "abc");
}

// Each row types its keys into a field holding `stored` (limit 0: none). Besides jamo, a row's keys
// may press ⌫ delete, ⇄ the layout switch, ⇧ shift and ⇩ back to the lower case.
TEST_F(keyboard, korean_jamo_compose_into_the_syllable_being_typed) {
    struct row {
        const char* stored;
        int limit;
        const char* keys;
        const char* text;
    };
    const row rows[] = {
        {"", 0, "ㅎㅏㄴㄱㅡㄹ", "한글"},  // initial, vowel, final; the next consonant starts anew
        {"", 0, "ㄱㅏㄴㅏ", "가나"},      // a final moves on when a vowel follows
        {"", 0, "ㄷㅏㄹㄱ", "닭"},        // a compound final
        {"", 0, "ㄷㅏㄹㄱㅇㅣ", "닭이"},
        {"", 0, "ㄱㅏㄹㅂㅣ", "갈비"},  // a compound final splits before a vowel
        {"", 0, "ㄱㅗㅏ", "과"},        // a compound vowel
        {"", 0, "ㅇㅡㅣ", "의"},
        {"", 0, "⇧ㄲ⇩ㅗㅊ", "꽃"},        // a tense initial from the shifted page
        {"", 0, "ㅇㅣ⇧ㅆ⇩ㄷㅏ", "있다"},  // shift keeps the syllable going
        {"", 0, "ㄸㅏㄸ", "따ㄸ"},        // ㄸ never ends a syllable
        {"", 0, "ㅏㅏ", "ㅏㅏ"},          // vowels without an initial stay jamo
        {"", 0, "ㄱㅅ", "ㄳ"},            // two consonants that make a compound
        {"", 0, "ㄱㅅㅏ", "ㄱ사"},
        {"", 0, "aㅏ", "aㅏ"},  // nothing composes with a Latin letter
        {"", 0, "ㄱㅏ ㄴ", "가 ㄴ"},
        // text the keyboard did not just compose is never rewritten
        {"김", 0, "ㅏ", "김ㅏ"},  // a stored name
        {"가", 0, "ㄴㅏ", "가나"},
        {"", 0, "ㄱㅏ⇄⇄ㄴ", "가ㄴ"},     // after a layout switch
        {"", 0, "ㄱㅏㄴㅏ⌫ㄴ", "가ㄴ"},  // after delete
        // at the length limit the text stays a beginning of what was typed
        {"", 16, "ㄱㅏㄴㅏㄷㅏㄹㅏㅁㅏㅂㅏㅅㅏㅇㅏㅈㅏㅊㅏㅋㅏㅌㅏㅍㅏㅎㅏㄱㅏㄴㅏㄷㅏㄹㅏ",
         "가나다라마바사아자차카타파하가나"},
        {"", 1, "ㄱㅏㄴ", "간"},      // a final fits: it adds no character
        {"", 1, "ㄱㅏㄴㅏ", "가"},    // ... and is taken back with the vowel that would carry it on
        {"", 1, "ㄷㅏㄹㄱㅣ", "달"},  // half a compound final moves on
        {"", 1, "ㄱㅅㅏ", "ㄱ"},
        {"", 1, "ㄱㅏㄱㄴㅏ", "각"},  // after a refused key nothing joins the last syllable
        {"", 2, "ㄱㅏㄴㅏ", "가나"},
        {"가나", 2, "ㄴ", "가나"},
        {"ab", 2, "ㅏ", "ab"},
        {"가나다", 2, "ㅏ", "가나다"},  // a stored name longer than the limit takes nothing more
    };
    Save::save.language_n = keyboard_layouts::korean;
    for (const row& r : rows) {
        field->character_limit = r.limit;
        field->set_value(r.stored);
        keys->Open(field);
        for (char32_t c : utf8_text::decode(r.keys)) {
            if (c == U'⌫') {
                keys->Delete();
            } else if (c == U'⇄') {
                keys->ChoseLanguage();
            } else if (c == U'⇧') {
                keys->OpenLanguageCaps();
            } else if (c == U'⇩') {
                keys->OpenLanguage();
            } else {
                press(utf8_text::encode(c));
            }
        }
        EXPECT_EQ(field->value(), r.text) << r.stored << " + " << r.keys << ", limit " << r.limit;
    }
}

TEST_F(keyboard, a_text_shown_again_is_not_joined) {
    Save::save.language_n = keyboard_layouts::korean;
    keys->Open(field);
    type("ㄱㅣ");
    field->set_value("김");  // set from elsewhere while the keyboard is open
    type("ㅏ");
    EXPECT_EQ(field->value(), "김ㅏ");

    field->set_value("");
    type("ㄱㅏ");
    keys->object().set_active(false);  // the panel is left with the keyboard up, and comes back
    keys->object().set_active(true);
    type("ㄴ");
    EXPECT_EQ(field->value(), "가ㄴ");
}

TEST(hangul, the_keys_of_a_syllable_type_it_back) {
    for (const char* word :
         {"한국어", "김철수", "닭갈비", "없어요", "괜찮아", "의자", "까치", "읽다", "앉아", "값"}) {
        std::u32string keys;
        for (char32_t c : utf8_text::decode(word)) keys += hangul::keys_for(c);
        std::u32string text;
        for (char32_t k : keys) {
            const std::u32string joined = text.empty() ? std::u32string() : hangul::compose(text.back(), k);
            if (joined.empty()) {
                text += k;
            } else {
                text.pop_back();
                text += joined;
            }
        }
        EXPECT_EQ(utf8_text::encode(text), word);
        for (char32_t k : keys) EXPECT_TRUE(hangul::is_jamo(k)) << word;
    }
}

TEST(utf8, broken_bytes_read_as_replacement_characters) {
    EXPECT_EQ(utf8_text::decode("a\xC3"), (std::u32string{U'a', U'\uFFFD'}));
    EXPECT_EQ(utf8_text::decode("\xE2\x28\xA1"), (std::u32string{U'\uFFFD', U'(', U'\uFFFD'}));
    EXPECT_EQ(utf8_text::encode(utf8_text::decode("Zelk ё 한 😀")), "Zelk ё 한 😀");
}

}  // namespace
