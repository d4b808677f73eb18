#include "app/platform_services.h"

#include <memory>

#include "platform/ads/ad_service.h"
#include "platform/desktop/ad_provider.h"
#include "platform/desktop/ad_provider_config.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/store_review.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_review.h"
#include "platform/headless/recorded_notifications.h"
#include "platform/net/curl_smtp_mail.h"
#include "platform/net/curl_web_request.h"
#include "platform/net/loopback_http_server.h"

namespace app {

namespace {
// Both probe addresses lead to the loopback server, so online and offline are whole answers.
bool point_probes_at_loopback(engine::runtime& rt, bool online) {
    auto* server = rt.services().get<platform::net::loopback_http_server>();
    if (!server) server = &rt.services().install(std::make_unique<platform::net::loopback_http_server>());
    if (!server->set_online(true)) return false;  // opened once, so the address is known
    for (const char* name : {"probe_url_primary", "probe_url_fallback"})
        rt.settings().set(name, server->address(), "loopback");
    return server->set_online(online);
}
}  // namespace

void install_platform_services(engine::runtime& rt, bool loopback_probes) {
    // The house ads play in a window and headless alike, so scripts can steer them.
    platform::ads::install(std::make_unique<platform::desktop_ad_provider>(
        rt.scenes().kept(), platform::ad_provider_config::from_settings(rt.settings())));
    rt.services().install<platform::web_request>(std::make_unique<platform::net::curl_web_request>());
    rt.services().install<platform::mail_service>(std::make_unique<platform::net::curl_smtp_mail>(
        platform::net::smtp_relay::from_settings(rt.settings())));
    const std::string analytics = rt.settings().get("analytics_enabled");
    if (analytics.empty() || analytics == "0")
        engine::log::info("Setting 'analytics_enabled' is off: no analytics are written");
    else
        rt.services().install<platform::analytics_service>(std::make_unique<platform::analytics_file>(
            rt.data_dir(), [&rt] { return engine::iso8601_utc(rt.clock().now()); }));
    rt.services().install<platform::device_info>(
        std::make_unique<platform::desktop_device_info>(ZELK_VERSION));
    // Kept, not shown; a windowed run replaces it with the desktop's (install_desktop_notifications).
    rt.services().install<platform::notification_service>(
        std::make_unique<platform::recorded_notifications>());
    // With no outside world the review flow is the headless one, which scripts steer; a desktop opens
    // the store page.
    if (loopback_probes)
        rt.services().install<platform::review_service>(std::make_unique<platform::headless_review>());
    else
        rt.services().install<platform::review_service>(std::make_unique<platform::store_review>(
            rt.settings().feature_on("store_page_url") ? rt.settings().get("store_page_url") : ""));
    const bool named = rt.settings().source("probe_url_primary") != "default" ||
                       rt.settings().source("probe_url_fallback") != "default";
    if (loopback_probes && !named) point_probes_at_loopback(rt, true);
}

void install_desktop_notifications(engine::runtime& rt) {
    rt.services().install<platform::notification_service>(std::make_unique<platform::desktop_notifications>(
        rt.resources().root() + "/Notification", [&rt] { return rt.clock().now(); }));
}

bool set_network_online(engine::runtime& rt, bool online) {
    if (auto* server = rt.services().get<platform::net::loopback_http_server>()) {
        const bool was_pointed = rt.settings().source("probe_url_primary") == "loopback";
        if (was_pointed) return server->set_online(online);
    }
    return point_probes_at_loopback(rt, online);
}

}  // namespace app
