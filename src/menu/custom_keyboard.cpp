#include "menu/custom_keyboard.h"

#include <algorithm>

#include "core/save.h"
#include "menu/keyboard_layouts.h"
#include "menu/upper_case.h"
#include "menu/utf8_text.h"

namespace {
engine::game_object* page_of(const std::vector<engine::game_object*>& pages, int language) {
    if (language < 0 || language >= static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<std::size_t>(language)];
}
}  // namespace

void CustomKeyboard::on_created() {
    instance = this;
    if (!audioSource) audioSource = object().get_component<engine::audio_source>();
}

// The panel was left: what it shows when it comes back is a stored name, not a syllable being typed.
void CustomKeyboard::on_hidden() {
    composer_.finish();
}

void CustomKeyboard::on_destroyed() {
    if (instance == this) instance = nullptr;
}

engine::game_object* CustomKeyboard::lower_page() const {
    return page_of(keyboard, language);
}
engine::game_object* CustomKeyboard::caps_page() const {
    return page_of(keyboardCaps, language);
}

int CustomKeyboard::switch_target() const {
    if (language != 0) return 0;
    const int interface_language = Save::save.language_n;
    return interface_language >= 0 && interface_language < keyboard_layouts::layout_count ? interface_language
                                                                                          : 0;
}

void CustomKeyboard::Open(engine::ui::input_field* new_inputFild) {
    inputFild = new_inputFild;
    composer_.finish();  // a stored name is not a syllable being typed
    language = Save::save.language_n;
    if (language < 0 || language >= keyboard_layouts::layout_count) language = 0;
    // The keyboard opens on the interface language, so its switch key leads to English.
    set_labels("ENG");
    if (mainPanel) mainPanel->set_active(true);
    // Left on the symbols last time, it opens on the letters all the same: CloseAll spares that page.
    if (symbolPanel) symbolPanel->set_active(false);
    OpenLanguage();
}

void CustomKeyboard::OpenLanguage() {
    caps = false;
    CloseAll();
    if (auto* page = lower_page()) page->set_active(true);
    Click();
}

void CustomKeyboard::OpenLanguageCaps() {
    caps = true;
    CloseAll();
    if (auto* page = caps_page()) page->set_active(true);
    Click();
}

void CustomKeyboard::CloseAll() {
    for (auto* list : {&keyboard, &keyboardCaps})
        for (engine::game_object* page : *list)
            if (page) page->set_active(false);
}

void CustomKeyboard::Input(engine::ui::text* key) {
    if (key)
        type_text(caps ? upper_case::of_utf8(key->value(), language == keyboard_layouts::turkish)
                       : key->value());
    Click();
}

// A Korean jamo joins the syllable being typed; everything else is appended as it is.
void CustomKeyboard::type_text(const std::string& text) {
    if (!inputFild || text.empty()) return;
    const std::u32string typed = utf8_text::decode(text);
    if (typed.size() == 1 && hangul::is_jamo(typed[0])) {
        type_jamo(typed[0]);
        return;
    }
    composer_.finish();
    inputFild->append(text);
}

void CustomKeyboard::type_jamo(char32_t jamo) {
    const std::string& value = inputFild->value();
    if (value != written_) composer_.finish();
    // Only the syllable being typed is rewritten; the text before it is kept byte for byte.
    const std::string head =
        composer_.composing() ? value.substr(0, engine::ui::utf8_last_start(value)) : value;
    const int limit = inputFild->character_limit;
    // A stored name may already be longer than the limit: then there is no room at all.
    const int room = limit > 0 ? std::max(0, limit - engine::ui::utf8_length(head)) : -1;
    const hangul::composer::typed result = composer_.type(jamo, room);
    inputFild->set_value(head + utf8_text::encode(result.text));
    written_ = inputFild->value();
}

// Delete takes the whole last character, so what is left is settled text: the next jamo starts anew.
void CustomKeyboard::Delete() {
    composer_.finish();
    if (inputFild) inputFild->backspace();
    Click();
}

void CustomKeyboard::ChoseLanguage() {
    composer_.finish();
    if (language == 0) {
        language = switch_target();
        set_labels("ENG");
    } else if (language >= 1 && language < keyboard_layouts::layout_count) {
        set_labels(std::string(keyboard_layouts::languages[static_cast<std::size_t>(language)].short_name));
        language = 0;
    } else {
        language = 0;
    }
    OpenLanguage();
}

void CustomKeyboard::OpenSymbol() {
    composer_.finish();
    CloseAll();
    if (symbolPanel) symbolPanel->set_active(true);
    Click();
}

void CustomKeyboard::CloseSymbol() {
    if (symbolPanel) symbolPanel->set_active(false);
    OpenLanguage();
}

void CustomKeyboard::Close() {
    if (mainPanel) mainPanel->set_active(false);
    if (inputFild) inputFild->focus(false);
    Click();
}

// The key click belongs to the keyboard: it plays whatever the sound switch says.
void CustomKeyboard::Click() {
    if (audioClip && audioSource) audioSource->play_one_shot(audioClip);
}

void CustomKeyboard::set_labels(const std::string& label) {
    for (auto* list : {&languageName, &languageNameCaps})
        for (engine::ui::text* t : *list)
            if (t) t->set(label);
}
