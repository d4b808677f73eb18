#include "platform/engine/ui/button.h"

namespace engine::ui {

void button::on_pointer_click() {
    if (interactable && !deferred) on_click.emit();
}

}  // namespace engine::ui
