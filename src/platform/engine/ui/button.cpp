#include "platform/engine/ui/button.h"

#include "platform/engine/lifecycle.h"

namespace engine::ui {

void button::run_click_actions() {
    // A copy: an action may rebind this button's actions.
    const auto actions = on_click;
    for (const auto& action : actions) lifecycle::guarded("click action", action);
}

void button::on_pointer_click() {
    if (interactable && !deferred) run_click_actions();
}

}  // namespace engine::ui
