#pragma once
// An arm: a line from where the scene put it to the hand it follows, redrawn every frame.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/ui/line.h"

class Hand : public engine::component {
  public:
    engine::handle<engine::game_object> handTarget;
    engine::handle<engine::ui::line> line;

    void on_created() override;
    void update() override;
};
