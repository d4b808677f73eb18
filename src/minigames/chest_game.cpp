#include "minigames/chest_game.h"

#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "platform/engine/runtime.h"

void ChestGame::CheckCount() {
    if (count_t) count_t->set(std::to_string(Save::save.chestGame));
}

// Back on the menu after the reward panel: the next chest may go.
void ChestGame::on_visible() {
    opening_ = false;
    CheckCount();
}

// One chest at a time: a second tap before the reward panel has taken the first spends nothing.
void ChestGame::ClickChest() {
    if (opening_) return;
    if (Save::save.chestGame <= 0) {
        Event_manager::noChest_event.raise();
        return;
    }
    opening_ = true;
    Save::save.chestGame -= 1;
    CheckCount();
    Event_manager::addReward_event.raise(Type_Reward::chest, engine::runtime::current().random().range(0, 3));
    Event_manager::openChestMiniGame_event.raise();
}
