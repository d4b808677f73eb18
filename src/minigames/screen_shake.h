#pragma once
// A short shake of the mini-game camera: an offset that dies away, added on top of where the camera
// stands and taken off again the next frame, so the following camera is not disturbed.
#include "platform/engine/camera.h"
#include "platform/engine/component.h"

class Screen_shake : public engine::component {
  public:
    void shake(float strength, float seconds);
    void update() override;

  private:
    engine::vec2 applied_{};
    float strength_ = 0;
    float left_ = 0;
    float length_ = 0;
    float phase_ = 0;
};
