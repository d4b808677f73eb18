/*
 * Ties the session's two events to the virtual hooks, so a derived game only overrides them.
 */
#include "minigames/game.h"

#include "core/event_manager.h"

void Game::on_created() {
    listen_while_visible<&Game::Start_Game>(Event_manager::start_game_event);
    listen_while_visible<&Game::End_Game>(Event_manager::end_game_event);
}
