#pragma once
// Two device settings made when the first scene is created.
#include "platform/engine/component.h"

// The screen never dims or sleeps while the game runs.
class ScreenMobile : public engine::component {
  public:
    void on_created() override;
};

// Only one touch is tracked.
class Other_Setting : public engine::component {
  public:
    void on_created() override;
};
