#pragma once
// The interstitial in front of a mini-game start and a reward grant, at most one per 45 seconds of
// game time (time stands still during an ad, so an ad does not count towards the wait). Every
// clickAdsInterstitial_event is answered by exactly one showAdsInterstitial_event, in the order asked.
#include "core/event_manager.h"
#include "services/ad_request.h"
#include "services/ads_interstitial.h"

class ADS_Game : public ADS_Interstitial {
  public:
    static constexpr float spacing_seconds = 45.0f;

    // Game_Panel and Add_reward ask here: requests.ask<&Game_Panel::LoadMiniGame>(this).
    static inline ad_request_line requests{Event_manager::clickAdsInterstitial_event,
                                           Event_manager::showAdsInterstitial_event};

    bool timerAds = false;  // the spacing has passed

    void on_created() override;

    void StartAds() override;
    void Request();
    void CheckTimer();
    void Timer();
    void EndTimer();

  protected:
    void Serve() override { CheckTimer(); }
    void EndShow() override;
};
