#pragma once
// A hero picture the player turns about its vertical axis by dragging across it. The turn is drawn as
// a horizontal squash by the cosine of the angle; past a quarter turn the back (the mirrored picture)
// shows. It faces front again each time it is shown.
#include "platform/engine/component.h"

class Hero_rotate : public engine::component {
  public:
    // Degrees per unit of the horizontal pointer axis ("Mouse X"): one unit is 20 canvas units of drag,
    // about a fiftieth of the screen's width.
    float rotationSpeed = 10;
    static constexpr float canvas_units_per_axis_unit = 20;

    float angle() const { return angle_; }

    void on_visible() override;
    void on_pointer_drag(engine::vec2 delta) override;

  private:
    void apply();
    float angle_ = 0;
    float base_scale_x_ = 1;
};
