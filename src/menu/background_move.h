#pragma once
// The menu's pattern drifts slowly and endlessly: its texture rectangle (0, 0, 1, 1 at the start, the
// picture once over the screen) moves a fixed step every frame and the texture repeats.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ui/image.h"

class BackgroundMove : public engine::component {
  public:
    static constexpr float step_per_frame = -0.00004f;

    engine::ui::image* image = nullptr;  // the pattern
    engine::rect rect{0, 0, 1, 1};       // its texture rectangle

    void on_created() override;
    void update() override;
};
