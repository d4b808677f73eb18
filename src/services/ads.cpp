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
    std::weak_ptr<bool> alive = alive_;
    service->request_tracking_authorisation([this, alive] {
        if (alive.expired()) return;
        platform::ads::mediation_service* now = platform::ads::service();
        if (!now) return;
        platform::ads::initialise_once();
        adsManager = now->build_manager();
        StartAds();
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

void ADS::set_shown(engine::game_object* object, bool shown) {
    if (object) object->set_active(shown);
}
