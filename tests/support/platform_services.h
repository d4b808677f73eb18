#pragma once
// The platform services a headless test installs for the scenes it builds: the scenes ask the
// runtime's registry and never make a backend themselves.
#include <memory>

#include "platform/ads/ad_service.h"
#include "platform/desktop/ad_provider.h"
#include "platform/engine/runtime.h"

namespace test_support {

// The desktop house-ad provider as the run's ad service, with the test's settings.
inline platform::desktop_ad_provider& install_desktop_ads(engine::runtime& rt,
                                                          platform::ad_provider_config config = {}) {
    auto owned = std::make_unique<platform::desktop_ad_provider>(rt.scenes().kept(), config);
    platform::desktop_ad_provider& provider = *owned;
    rt.services().install<platform::ads::mediation_service>(std::move(owned));
    return provider;
}

}  // namespace test_support
