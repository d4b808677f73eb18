#pragma once
// The full-screen touch area of a mini-game: a press on the play field raises down_click_event, the
// release up_click_event. Runners jump, the crossbow draws and shoots, the gun fires from them.
#include "platform/engine/event.h"
#include "platform/engine/ui/pointer_target.h"

class Click_Game : public engine::ui::pointer_target {
  public:
    // Process-wide, like the bus: listeners subscribe while visible and let go when hidden.
    static inline engine::Event<> down_click_event;
    static inline engine::Event<> up_click_event;

    void on_pointer_down() override { down_click_event.raise(); }
    void on_pointer_up() override { up_click_event.raise(); }
};
