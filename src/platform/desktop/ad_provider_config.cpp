/*
 * Starts from the defaults in the struct and replaces those for which the settings hold a usable
 * number. The two ad durations are not read from settings.
 */
#include "platform/desktop/ad_provider_config.h"

#include <cmath>
#include <string>

#include "platform/engine/log.h"

namespace platform {

namespace {

// The settings come from a file or the environment: anything but a plain number in range is refused.
void read_number(const engine::settings& settings, const std::string& name, double low, double high,
                 double& value) {
    const std::string text = settings.get(name);
    // An unset value keeps the default without a warning.
    if (text.empty()) return;
    try {
        std::size_t used = 0;
        const double parsed = std::stod(text, &used);
        // stod stops at the first character it cannot use: "0.5x" uses 3 of 4 characters and is
        // refused. Text such as "abc" throws instead, and both end at the warning below.
        if (used == text.size() && std::isfinite(parsed) && parsed >= low && parsed <= high) {
            value = parsed;
            return;
        }
    } catch (const std::exception&) {
    }
    engine::log::warning("Setting '" + name + "' is not a number from " + std::to_string(low) + " to " +
                         std::to_string(high) + "; using " + std::to_string(value));
}

}  // namespace

ad_provider_config ad_provider_config::from_settings(const engine::settings& settings) {
    ad_provider_config config;
    read_number(settings, "ads_interstitial_fill", 0, 1, config.interstitial_fill);
    read_number(settings, "ads_rewarded_fill", 0, 1, config.rewarded_fill);
    read_number(settings, "ads_banner_fill", 0, 1, config.banner_fill);
    read_number(settings, "ads_load_delay_seconds", 0, 3600, config.load_delay_seconds);
    return config;
}

}  // namespace platform
