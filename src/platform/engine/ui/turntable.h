#pragma once
// A picture that turns about its vertical axis under the finger (the hero on its stand). A sideways
// drag turns it; let go, it glides on a little, slows, and turns back to face the front. It is drawn
// squashed sideways by the cosine of its angle, so past a quarter turn it shows its back: its own back
// picture, or else the front mirrored and darkened, as a flat card seen from behind.
#include "platform/engine/affine2.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/pointer_target.h"

namespace engine::ui {

class turntable : public pointer_target {
  public:
    sprite_ref picture;       // kept to its aspect inside the object's rectangle
    sprite_ref back_picture;  // empty: the front, mirrored and shaded
    color tint{1, 1, 1, 1};
    float back_shade = 0.55f;  // the tint's multiplier on the back of the front picture

    float degrees_per_unit = 0.4f;  // turn per canvas unit of sideways drag
    float deceleration = 0.001f;    // turning speed kept per second once let go
    bool snap_back = true;          // once still, turn back to face the front
    float snap_rate = 5.0f;         // per second: the share of the angle undone, as an exponent

    // Degrees in (-180, 180]; 0 faces the front, positive is turned to the right.
    float angle() const { return angle_; }
    void set_angle(float degrees);
    // The sideways scale it is drawn at: cos(angle), negative when seen from behind.
    float squash() const;
    bool back_side() const;
    // Where `r`, the picture's rectangle in the object's units, is drawn: squashed about its middle,
    // mirrored when the back is the front seen from behind.
    affine2 turn_of(const rect& r) const;
    // The picture and the tint it is drawn with at the current angle.
    const sprite_ref& shown_picture() const;
    color shown_tint() const;
    void collect_shown_pictures(picture_collector& out) const override;

    void on_pointer_down() override;
    void on_pointer_drag(vec2 delta) override;
    void on_pointer_up() override;
    void on_hidden() override;
    void update() override;

  private:
    float angle_ = 0;
    float speed_ = 0;  // degrees per second, gliding after a release
    bool held_ = false;
    double last_drag_ = -1;  // real time of the last drag, to tell a flick from a hold
};

}  // namespace engine::ui
