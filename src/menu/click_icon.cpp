/*
 * Raises the object's sibling index on a tap, so reordering the badges changes which one each
 * button picks.
 */
#include "menu/click_icon.h"

#include "core/event_manager.h"
#include "platform/engine/game_object.h"

void Click_Icon::on_created() {
    if (!button) button = object().get_component<engine::ui::button>();
    if (button) button->on_click.connect<&Click_Icon::Click>(this);
}

void Click_Icon::Click() {
    Event_manager::chose_icon_event.raise(object().sibling_index());
}
