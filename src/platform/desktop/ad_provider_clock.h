#pragma once
// Drives the desktop ad provider from the game loop. It counts real time: during a full-screen ad the
// game's time scale is 0, and the ad's countdown must still run.
#include "platform/engine/component.h"

namespace platform {

class desktop_ad_provider;

class ad_provider_clock : public engine::component {
  public:
    desktop_ad_provider* provider = nullptr;

    void update() override;
    void on_destroyed() override;
};

}  // namespace platform
