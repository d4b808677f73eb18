// `type TEXT`: types into the focused input field through the game's own keyboard, key by key, as a
// player would tap them: shift for a capital, the symbol page for a digit, and for Korean the jamo
// that compose into each syllable.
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

class typist {
  public:
    typist(engine::runtime& rt, CustomKeyboard& keyboard) : rt_(rt), keyboard_(keyboard) {}

    // Taps the keys that type `c`; answers what went wrong, or empty.
    std::string type(const std::string& c) {
        engine::game_object* lower = keyboard_.lower_page();
        engine::game_object* caps = keyboard_.caps_page();
        engine::game_object* symbols = keyboard_.symbolPanel;
        for (engine::game_object* page : {current(), lower, caps, symbols}) {
            engine::game_object* key = find_key(page, c);
            if (!key) continue;
            if (const std::string problem = go_to(page); !problem.empty()) return problem;
            tap(*key);
            return {};
        }
        const auto& layout = keyboard_layouts::languages[static_cast<std::size_t>(
            keyboard_.language >= 0 && keyboard_.language < keyboard_layouts::layout_count
                ? keyboard_.language
                : 0)];
        return "no key types '" + c + "' on the " + std::string(layout.short_name) + " layout";
    }

  private:
    engine::game_object* current() const {
        for (engine::game_object* page :
             {keyboard_.lower_page(), keyboard_.caps_page(), keyboard_.symbolPanel})
            if (page && page->visible()) return page;
        return nullptr;
    }

    // Moves to `page` with the keys a player would use.
    std::string go_to(engine::game_object* page) {
        engine::game_object* here = current();
        if (page == here) return {};
        if (here == keyboard_.symbolPanel) {
            if (!press(here, "CustomKeyboard.CloseSymbol")) return "the symbol page has no way back";
            here = current();
            if (page == here) return {};
        }
        if (page == keyboard_.symbolPanel)
            return press(here, "CustomKeyboard.OpenSymbol") ? "" : "no symbol key";
        if (page == keyboard_.caps_page())
            return press(here, "CustomKeyboard.OpenLanguageCaps") ? "" : "no shift key";
        return press(here, "CustomKeyboard.OpenLanguage") ? "" : "no key back to the lower case";
    }

    bool press(engine::game_object* page, const std::string& name) {
        engine::game_object* key = find_named(page, name);
        if (!key || !key->visible()) return false;
        tap(*key);
        return true;
    }

    void tap(engine::game_object& key) {
        rt_.pointer_down(key);
        rt_.pointer_up(key);
        rt_.pointer_click(key);
    }

    engine::runtime& rt_;
    CustomKeyboard& keyboard_;
};

std::string type_line(engine::runtime& rt, std::string text) {
    // Spaces before a comment at the line's end are not part of what is typed.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    if (text.empty()) return "type needs a text";
    CustomKeyboard* keyboard = CustomKeyboard::instance;
    if (!keyboard) return "there is no keyboard in this scene";
    if (!keyboard->inputFild || !keyboard->inputFild->focused() || !keyboard->inputFild->object().visible())
        return "no input field is focused";
    if (!keyboard->mainPanel || !keyboard->mainPanel->visible()) return "the keyboard is not open";

    typist hands(rt, *keyboard);
    for (char32_t c : utf8_text::decode(text)) {
        // A Korean syllable has no key of its own: its jamo do, and they compose as they are typed.
        const std::u32string keys =
            keyboard->language == keyboard_layouts::korean ? hangul::keys_for(c) : std::u32string{c};
        for (char32_t k : keys)
            if (std::string problem = hands.type(utf8_text::encode(k)); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace

void register_keyboard_commands(script_runner& runner, engine::runtime& rt) {
    runner.add_command("type", [&rt](const std::vector<std::string>&, const std::string& rest) {
        return type_line(rt, rest);
    });
}

}  // namespace app
