/*
 * One timer raises the close event first, then the load of "Main".
 */
#include "minigames/course_refused.h"

#include "core/event_manager.h"

void Course_refused::on_start() {
    invoke("Back", show_for, [] {
        Event_manager::close_game_event.raise();
        Event_manager::load_scene_event.raise("Main");
    });
}
