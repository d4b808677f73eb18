/*
 * Picks ad settings from the device memory the mediation service reports and hands them back to it
 * in one apply call; without a service nothing is applied.
 */
#include "services/ads_setting.h"

#include "platform/ads/ad_service.h"

using platform::ads::loading_mode;

void ADS_Setting::Init() {
    platform::ads::mediation_service* service = platform::ads::service();
    if (!service) return;
    service->apply(settings_for_memory(service->device_memory_mb()));
}

platform::ads::global_settings ADS_Setting::settings_for_memory(int megabytes) {
    platform::ads::global_settings s;
    s.user_consent = true;
    s.ccpa_opt_in_to_sale = true;
    s.callbacks_on_main_thread = true;
    // Both bounds are exclusive: 4000 gets the optimal mode and 2000 gets high_performance, as
    // does a zero reading.
    if (megabytes > 4000) {
        s.mode = loading_mode::fastest_requests;
        s.banner_refresh_seconds = 15;
    } else if (megabytes > 2000) {
        s.mode = loading_mode::optimal;
        s.banner_refresh_seconds = 30;
    } else {
        s.mode = loading_mode::high_performance;
        s.banner_refresh_seconds = 40;
    }
    return s;
}
