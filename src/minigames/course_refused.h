#pragma once
// What a mini-game scene does when its course was refused: it says so for a moment and goes back to the
// menu, with nothing played and nothing paid.
#include "platform/engine/component.h"

class Course_refused : public engine::component {
  public:
    static constexpr float show_for = 1.5f;
    void on_start() override;
};
