#pragma once
// The menu's animated buttons: every tap gives the click sound; an animated button plays its press and
// release and runs its own actions 0.1 s after the tap, once the release has been seen.
#include "platform/engine/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/ui/button.h"

class New_Button : public engine::component {
  public:
    static constexpr float click_delay = 0.1f;

    bool noAnima = false;
    engine::ui::button* button = nullptr;
    engine::animator* anima = nullptr;  // states "Pressed" and "Normal"

    void on_created() override;
    void on_pointer_down() override;
    void on_pointer_exit() override;
    void on_pointer_click() override;

    void Invoke_click();
};
