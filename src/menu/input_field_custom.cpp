#include "menu/input_field_custom.h"

#include "menu/custom_keyboard.h"
#include "platform/engine/game_object.h"

void InputFieldCustom::on_created() {
    if (!inputField) inputField = object().get_component<engine::ui::input_field>();
    if (!textComponent) textComponent = object().get_component<engine::ui::text>();
    if (!inputField || !textComponent) return;
    textComponent->set(inputField->value());
    // Whoever else follows the field's changes (the name panel's confirm button) keeps doing so.
    auto others = std::move(inputField->on_value_changed);
    inputField->on_value_changed = [this, others](const std::string& value) {
        textComponent->set(value);
        if (others) others(value);
    };
}

void InputFieldCustom::on_pointer_click() {
    if (!inputField || !inputField->interactable) return;
    inputField->focus(true);
    if (CustomKeyboard::instance) CustomKeyboard::instance->Open(inputField);
}
