#include "services/ads.h"

#include "core/event_manager.h"
#include "core/global_data.h"
#include "platform/ads/ad_service.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

ADS::~ADS() = default;

// A component that goes while its ad is up (its scene closed under it) must not leave the game frozen.
void ADS::on_destroyed() {
    if (frame_open_) EndShowAds();
}

void ADS::Init() {
    platform::ads::mediation_service* service = platform::ads::service();
    if (!service) {
        engine::log::info("ADS: no ad service in this build; no ads are shown");
        return;
    }
    // The tracking answer may come after the component is gone on other platforms.
    service->request_tracking_authorisation([self = engine::handle<ADS>(this)] {
        ADS* ads = self.get();
        platform::ads::mediation_service* now = platform::ads::service();
        if (!ads || !now) return;
        platform::ads::initialise_once();
        ads->adsManager = now->build_manager();
        ads->StartAds();
    });
}

void ADS::StartShowAds() {
    engine::runtime::current().time().time_scale = 0;
    GlobalData::ads = true;
    frame_open_ = true;
    Event_manager::open_ads_event.raise();
}

void ADS::EndShowAds() {
    engine::runtime::current().time().time_scale = 1;
    GlobalData::ads = false;
    frame_open_ = false;
    Event_manager::close_ads_event.raise();
}

void ADS::set_shown(const engine::handle<engine::game_object>& object, bool shown) {
    if (engine::game_object* o = object.get()) o->set_active(shown);
}
