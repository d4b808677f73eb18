#pragma once
// A text field typed on the game's own keyboard: tapping it opens the keyboard for it. The field's
// text element shows what has been typed.
#include "platform/engine/component.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"

class InputFieldCustom : public engine::component {
  public:
    engine::ui::input_field* inputField = nullptr;
    engine::ui::text* textComponent = nullptr;

    void on_created() override;
    void on_pointer_click() override;
    void show_value(const std::string& value);
};
