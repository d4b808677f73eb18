#pragma once
// Scenery that follows the mini-game camera by a share of its moves: 1 stays on the screen (the sky),
// less drifts by slower than the course (far clouds).
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class Parallax : public engine::component {
  public:
    engine::handle<engine::camera> view;
    float factor = 1;
    engine::vec2 offset{};

    void update() override {
        if (const engine::camera* c = view.get()) object().set_world_position(c->position * factor + offset);
    }
};
