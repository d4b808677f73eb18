#pragma once
// Runs the Init of each listed object's start-up component, in list order, all in the first frame.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

class StartScene : public engine::component {
  public:
    std::vector<engine::game_object*> list_init;

    void on_start() override;
};
