#include "menu/new_button.h"

#include "core/event_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"

void New_Button::on_created() {
    if (!button) button = object().get_component<engine::ui::button>();
    if (!noAnima && !anima) anima = object().get_component<engine::animator>();
    // The button must not run its actions at the tap as well: they come after the release animation.
    if (button && !noAnima) button->deferred = true;
}

void New_Button::on_pointer_down() {
    if (!noAnima && anima && button && button->interactable) anima->play("Pressed");
}

void New_Button::on_pointer_exit() {
    if (!noAnima && anima) anima->play("Normal");
}

void New_Button::on_pointer_click() {
    // A disabled button neither clicks nor acts (the locked close of the first-run language panel).
    if (!button || !button->interactable) return;
    Event_manager::click_button_event.raise();
    if (noAnima) return;
    if (anima) anima->play("Normal");
    // Delayed calls run on game time: with the game paused (time scale 0) the release animation
    // would never end, and the pause panel's own "resume" could never be pressed. Act at once then.
    if (engine::runtime::current().time().time_scale == 0) {
        Invoke_click();
        return;
    }
    invoke("Invoke_click", click_delay, [this] { Invoke_click(); });
}

void New_Button::Invoke_click() {
    if (button) button->on_click.emit();
}
