// The script's "ads" lines steer the desktop ad provider:
//   ads interstitial ready|none      an interstitial is ready now / none is, until steered again
//   ads rewarded ready|none|after S  the same for rewarded ads, or one becomes ready in S seconds
//   ads finish complete|skip         the ad on screen ends watched to the end / left early
// Reports reach the game from the next frame on, as the provider delivers them from the game loop.

#include "app/script_reading.h"
#include "app/subsystem_commands.h"
#include "platform/ads/mediation_service.h"
#include "platform/desktop/ad_provider.h"

namespace app {

namespace {

using platform::ads::ad_kind;

platform::desktop_ad_provider* desktop_provider(engine::runtime& rt) {
    return dynamic_cast<platform::desktop_ad_provider*>(
        rt.services().get<platform::ads::mediation_service>());
}

std::string steer_stock(engine::runtime& rt, ad_kind kind, const std::vector<std::string>& words) {
    platform::desktop_ad_provider* provider = desktop_provider(rt);
    if (!provider) return "the ads of this run do not come from the desktop provider";
    const bool rewarded = kind == ad_kind::rewarded;
    const std::string usage =
        rewarded ? "ads rewarded needs ready, none or after SECONDS" : "ads interstitial needs ready or none";
    if (words.size() == 3 && words[2] == "ready") {
        provider->set_ready(kind, true);
        return {};
    }
    if (words.size() == 3 && words[2] == "none") {
        provider->set_ready(kind, false);
        return {};
    }
    if (rewarded && words.size() == 4 && words[2] == "after") {
        double seconds = 0;
        if (!parse_seconds(words[3], seconds)) return usage;
        provider->ready_after(kind, seconds);
        return {};
    }
    return usage;
}

}  // namespace

void register_ads_commands(script_runner& runner, engine::runtime& rt) {
    runner.add_command("ads interstitial", [&rt](const std::vector<std::string>& words, const std::string&) {
        return steer_stock(rt, ad_kind::interstitial, words);
    });
    runner.add_command("ads rewarded", [&rt](const std::vector<std::string>& words, const std::string&) {
        return steer_stock(rt, ad_kind::rewarded, words);
    });
    runner.add_command("ads finish", [&rt](const std::vector<std::string>& words, const std::string&) {
        if (words.size() != 3 || (words[2] != "complete" && words[2] != "skip"))
            return std::string("ads finish needs complete or skip");
        platform::desktop_ad_provider* provider = desktop_provider(rt);
        if (!provider) return std::string("the ads of this run do not come from the desktop provider");
        if (!provider->finish(words[2] == "complete")) return std::string("no advertisement is on screen");
        return std::string();
    });
}

}  // namespace app
