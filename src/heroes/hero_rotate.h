#pragma once
// A hero picture the player turns about its vertical axis by dragging across it (the turntable on the
// same object does the turning and drawing). It faces front again each time it is shown.
#include "platform/engine/component.h"

class Hero_rotate : public engine::component {
  public:
    // Degrees per unit of the horizontal pointer axis ("Mouse X"): one unit is 20 canvas units of drag,
    // about a fiftieth of the screen's width.
    float rotationSpeed = 10;
    static constexpr float canvas_units_per_axis_unit = 20;

    void on_created() override;
    void on_visible() override;
};
