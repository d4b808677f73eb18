#pragma once
// A time bonus on the random course: the hero passing through it adds 5 seconds to the clock, once
// each time it is shown.
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class Gift : public engine::component {
  public:
    static constexpr int seconds = 5;
    static constexpr int pick_sound = 12;

    bool add = false;
    engine::handle<engine::game_object> mesh;

    void on_visible() override;
    void on_trigger_enter(engine::game_object& other) override;
};
