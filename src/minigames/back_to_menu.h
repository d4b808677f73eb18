#pragma once
// What a mini-game scene that was refused does (its course, tower or layout file, or a picture it
// shows, missing or bad): it leaves its notice up for a moment and goes back to the menu, with nothing
// played and nothing paid.
#include "platform/engine/component.h"

class Back_to_menu : public engine::component {
  public:
    static constexpr float show_for = 1.5f;
    void on_start() override;
};
