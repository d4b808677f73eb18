/*
 * Mirrors an input field's value in a text element and, on a click, focuses the field and opens
 * the in-game keyboard on it.
 */
#include "menu/input_field_custom.h"

#include "menu/custom_keyboard.h"
#include "platform/engine/game_object.h"

void InputFieldCustom::on_created() {
    if (!inputField) inputField = object().get_component<engine::ui::input_field>();
    if (!textComponent) textComponent = object().get_component<engine::ui::text>();
    if (!inputField || !textComponent) return;
    // The signal reports later changes, so the value already in the field is copied once here.
    textComponent->set(inputField->value());
    inputField->on_value_changed.connect<&InputFieldCustom::show_value>(this);
}

void InputFieldCustom::show_value(const std::string& value) {
    if (textComponent) textComponent->set(value);
}

void InputFieldCustom::on_pointer_click() {
    if (!inputField || !inputField->interactable) return;
    inputField->focus(true);
    if (CustomKeyboard::instance) CustomKeyboard::instance->Open(inputField);
}
