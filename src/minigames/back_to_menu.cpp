/*
 * Waits show_for seconds, then closes the game and loads the menu.
 */
#include "minigames/back_to_menu.h"

#include "core/event_manager.h"

void Back_to_menu::on_start() {
    invoke("Back", show_for, [] {
        Event_manager::close_game_event.raise();
        Event_manager::load_scene_event.raise("Main");
    });
}
