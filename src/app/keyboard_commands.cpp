// `type TEXT`: types into the focused input field through the game's own keyboard, key by key, as a
// player would tap them: shift for a capital, the symbol page for a digit, the layout switch for a
// letter of the other layout, and for Korean the jamo that compose into each syllable.
#include <string>
#include <vector>

#include "app/subsystem_commands.h"
#include "menu/custom_keyboard.h"
#include "menu/hangul_composer.h"
#include "menu/keyboard_layouts.h"
#include "menu/utf8_text.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"

namespace app {

namespace {

engine::game_object* find_key(engine::game_object* page, const std::string& typed) {
    if (!page) return nullptr;
    if (auto* b = page->get_component<engine::ui::button>()) {
        auto* t = page->get_component<engine::ui::text>();
        if (b->interactable && t && t->value() == typed) return page;
    }
    for (auto& child : page->children())
        if (auto* found = find_key(child.get(), typed)) return found;
    return nullptr;
}

engine::game_object* find_named(engine::game_object* page, const std::string& name) {
    if (!page) return nullptr;
    if (page->name() == name) return page;
    for (auto& child : page->children())
        if (auto* found = find_named(child.get(), name)) return found;
    return nullptr;
}

std::string short_name(int language) {
    if (language < 0 || language >= keyboard_layouts::layout_count) language = 0;
    return std::string(keyboard_layouts::languages[static_cast<std::size_t>(language)].short_name);
}

class typist {
  public:
    typist(script_runner& runner, CustomKeyboard& keyboard) : runner_(runner), keyboard_(keyboard) {}

    // Taps the keys that type the key text `k` (a key of `c`), switching to the other layout when the
    // open one has no such key; answers what went wrong, or empty.
    std::string type(const std::string& k, char32_t c) {
        engine::game_object* key = nullptr;
        engine::game_object* page = find_page(keyboard_.language, k, key);
        const int other = keyboard_.switch_target();
        if (!page && other != keyboard_.language && find_page(other, k, key)) {
            if (std::string problem = switch_layout(); !problem.empty()) return problem;
            page = find_page(keyboard_.language, k, key);
        }
        if (!page) return "no key types '" + utf8_text::encode(c) + "' on the " + layouts();
        if (std::string problem = go_to(page); !problem.empty()) return problem;
        return tap(*key);
    }

  private:
    // The layouts a missing key was looked for on, as the switch key's labels name them.
    std::string layouts() const {
        const int other = keyboard_.switch_target();
        std::string names = short_name(keyboard_.language);
        if (other != keyboard_.language) names += " or " + short_name(other);
        return names + (other != keyboard_.language ? " layouts" : " layout");
    }

    // The page of `language` with a key that types `k` (the open page first, so a player stays on
    // the capitals or the symbols while they serve); null when there is none.
    engine::game_object* find_page(int language, const std::string& k, engine::game_object*& key) const {
        const auto page_of = [](const std::vector<engine::game_object*>& pages, int n) {
            return n >= 0 && n < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(n)]
                                                                : nullptr;
        };
        engine::game_object* open = language == keyboard_.language ? current() : nullptr;
        for (engine::game_object* page : {open, page_of(keyboard_.keyboard, language),
                                          page_of(keyboard_.keyboardCaps, language), keyboard_.symbolPanel}) {
            if ((key = find_key(page, k))) return page;
        }
        return nullptr;
    }

    engine::game_object* current() const {
        for (engine::game_object* page :
             {keyboard_.lower_page(), keyboard_.caps_page(), keyboard_.symbolPanel})
            if (page && page->visible()) return page;
        return nullptr;
    }

    // The switch key sits on the letter pages: from the symbols a player goes back to the letters first.
    std::string switch_layout() {
        engine::game_object* here = current();
        if (here == keyboard_.symbolPanel) {
            if (std::string problem = press(here, "CustomKeyboard.CloseSymbol"); !problem.empty())
                return problem;
            here = current();
        }
        return press(here, "CustomKeyboard.ChoseLanguage");
    }

    // Moves to `page` with the keys a player would use.
    std::string go_to(engine::game_object* page) {
        engine::game_object* here = current();
        if (page == here) return {};
        if (here == keyboard_.symbolPanel) {
            if (std::string problem = press(here, "CustomKeyboard.CloseSymbol"); !problem.empty())
                return problem;
            here = current();
            if (page == here) return {};
        }
        if (page == keyboard_.symbolPanel) return press(here, "CustomKeyboard.OpenSymbol");
        if (page == keyboard_.caps_page()) return press(here, "CustomKeyboard.OpenLanguageCaps");
        return press(here, "CustomKeyboard.OpenLanguage");
    }

    std::string press(engine::game_object* page, const std::string& name) {
        engine::game_object* key = find_named(page, name);
        if (!key) return "the open page has no " + name;
        return tap(*key);
    }

    // Through the script's own tap line, so a key is hit exactly as a `tap` of it would be.
    std::string tap(engine::game_object& key) { return runner_.run_line("tap " + key.path()); }

    script_runner& runner_;
    CustomKeyboard& keyboard_;
};

// `type "TEXT"` types exactly what is between the quotes, spaces at either end included; without
// quotes the spaces around the text (and before a comment) are not typed.
std::string text_to_type(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::string type_line(script_runner& runner, const std::string& rest) {
    const std::string text = text_to_type(rest);
    if (text.empty()) return "type needs a text";
    CustomKeyboard* keyboard = CustomKeyboard::instance;
    if (!keyboard) return "there is no keyboard in this scene";
    if (!keyboard->inputFild || !keyboard->inputFild->focused() || !keyboard->inputFild->object().visible())
        return "no input field is focused";
    if (!keyboard->mainPanel || !keyboard->mainPanel->visible()) return "the keyboard is not open";

    typist hands(runner, *keyboard);
    for (char32_t c : utf8_text::decode(text)) {
        // A Korean syllable has no key of its own: its jamo do, and they compose as they are typed.
        for (char32_t k : hangul::keys_for(c)) {
            if (std::string problem = hands.type(utf8_text::encode(k), c); !problem.empty()) return problem;
        }
    }
    return {};
}

}  // namespace

void register_keyboard_commands(script_runner& runner, engine::runtime&) {
    runner.add_command("type", [&runner](const std::vector<std::string>&, const std::string& rest) {
        return type_line(runner, rest);
    });
}

}  // namespace app
