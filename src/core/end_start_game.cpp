/*
 * Sets the start flag before raising the event, so listeners find it true.
 */
#include "core/end_start_game.h"

#include "core/event_manager.h"
#include "core/global_data.h"

void EndStartGame::Init() {
    GlobalData::start_game = true;
    Event_manager::endStartGame_event.raise();
}
