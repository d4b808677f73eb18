#pragma once
// The mediation service's global settings, applied before any ad component starts: consent given,
// CCPA opt-in to sale, reports on the main thread, and loading and banner refresh by device memory.
#include "core/initialization.h"
#include "platform/ads/mediation_service.h"
#include "platform/engine/component.h"

class ADS_Setting : public engine::component, public Initialization {
  public:
    void Init() override;

    static platform::ads::global_settings settings_for_memory(int megabytes);
};
