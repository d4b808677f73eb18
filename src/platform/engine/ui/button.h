#pragma once
// A tappable control. A tap emits its click when it is interactable.
#include "platform/engine/component.h"
#include "platform/engine/signal.h"
#include "platform/engine/sprite.h"

namespace engine::ui {

class button : public component {
  public:
    bool interactable = true;
    signal<> on_click;
    // Pictures for the pressed and disabled looks; empty keeps the normal picture, darkened.
    sprite_ref pressed_picture;
    sprite_ref disabled_picture;

    bool pressed() const { return pressed_; }
    // The picture an image on its object shows now: its own disabled or pressed picture when it has
    // one for how it stands, else the image's `normal` one.
    const sprite_ref& look_picture(const sprite_ref& normal) const;

    void on_pointer_down() override { pressed_ = interactable; }
    void on_pointer_up() override { pressed_ = false; }
    void on_pointer_exit() override { pressed_ = false; }
    void on_pointer_click() override;
    void on_hidden() override { pressed_ = false; }

    // A component that takes over the click (the animated menu buttons emit it later).
    bool deferred = false;

  private:
    bool pressed_ = false;
};

}  // namespace engine::ui
