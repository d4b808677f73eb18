/*
 * Picks a button's look, where disabled outranks pressed, and emits its click unless it is not
 * interactable or is deferred.
 */
#include "platform/engine/ui/button.h"

namespace engine::ui {

const sprite_ref& button::look_picture(const sprite_ref& normal) const {
    if (!interactable) return disabled_picture ? disabled_picture : normal;
    if (pressed_ && pressed_picture) return pressed_picture;
    return normal;
}

void button::on_pointer_click() {
    if (interactable && !deferred) on_click.emit();
}

}  // namespace engine::ui
