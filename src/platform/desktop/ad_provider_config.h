#pragma once
// How the desktop house-ad provider behaves: how often a load fills, how long loading takes, and how
// long each kind of ad runs before it can be closed (interstitial) or pays (rewarded).
#include "platform/engine/settings.h"

namespace platform {

struct ad_provider_config {
    double interstitial_fill = 1;  // chance that a load attempt brings an ad, 0..1
    double rewarded_fill = 1;
    double banner_fill = 1;
    double load_delay_seconds = 3;  // real time from start, and from each closed ad, to the next ad
    double interstitial_seconds = 5;
    double rewarded_seconds = 15;

    // "ads_interstitial_fill", "ads_rewarded_fill", "ads_banner_fill", "ads_load_delay_seconds"; a value
    // that is not a number in range is logged and the default stands.
    static ad_provider_config from_settings(const engine::settings& settings);
};

}  // namespace platform
