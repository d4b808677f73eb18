#pragma once
// The game's own keyboard: a lower-case and a capitals layout per interface language, a symbol page,
// the switch between English and the interface language, and its own key click. One per scene.
#include <string>
#include <vector>

#include "menu/hangul_composer.h"
#include "platform/engine/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"

class CustomKeyboard : public engine::component {
  public:
    static inline CustomKeyboard* instance = nullptr;

    engine::game_object* mainPanel = nullptr;
    engine::game_object* symbolPanel = nullptr;
    std::vector<engine::game_object*> keyboard;      // lower-case layouts, by language number
    std::vector<engine::game_object*> keyboardCaps;  // capitals layouts, by language number
    // The switch key's label on the lower-case pages and on the capitals pages.
    std::vector<engine::ui::text*> languageName;
    std::vector<engine::ui::text*> languageNameCaps;
    engine::ui::input_field* inputFild = nullptr;
    int language = 0;
    bool caps = false;
    engine::clip_ref audioClip;
    engine::audio_source* audioSource = nullptr;

    void on_created() override;
    void on_hidden() override;
    void on_destroyed() override;

    void Open(engine::ui::input_field* new_inputFild);
    void OpenLanguage();
    void OpenLanguageCaps();
    void CloseAll();
    void Input(engine::ui::text* key);
    void Delete();
    void ChoseLanguage();
    void OpenSymbol();
    void CloseSymbol();
    void Close();

    // The pages of the layout now chosen: lower-case, capitals (either may be null).
    engine::game_object* lower_page() const;
    engine::game_object* caps_page() const;
    // The layout the switch key leads to: English from the interface language and back.
    int switch_target() const;

  private:
    void Click();
    void set_labels(const std::string& label);
    void type_text(const std::string& text);
    void type_jamo(char32_t jamo);

    // Korean composition joins only the syllable this keyboard is typing: it ends when the field is
    // opened, the keyboard hidden (its panel left), the layout switched, the symbol page opened, a non-jamo
    // key or delete pressed, or the field's text changed from elsewhere (`written_` is the text as the last
    // jamo left it).
    hangul::composer composer_;
    std::string written_;
};
