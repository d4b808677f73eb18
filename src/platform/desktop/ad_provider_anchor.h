#pragma once
// Sits on the provider's root object in the kept scene and tells the provider when its objects are
// freed (at the end of the run, possibly before the provider), so it never touches them afterwards.
#include "platform/engine/component.h"

namespace platform {

class desktop_ad_provider;

class ad_provider_anchor : public engine::component {
  public:
    desktop_ad_provider* provider = nullptr;

    void on_destroyed() override;
};

}  // namespace platform
