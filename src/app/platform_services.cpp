#include "app/platform_services.h"

#include <memory>

#include "platform/ads/ad_service.h"
#include "platform/desktop/ad_provider.h"
#include "platform/desktop/ad_provider_config.h"

namespace app {

void install_platform_services(engine::runtime& rt) {
    // The house ads play in a window and headless alike, so scripts can steer them.
    platform::ads::install(std::make_unique<platform::desktop_ad_provider>(
        rt.scenes().kept(), platform::ad_provider_config::from_settings(rt.settings())));
}

}  // namespace app
