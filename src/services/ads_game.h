#pragma once
// The interstitial in front of a mini-game start and a reward grant, at most one per 45 seconds of
// game time (time stands still during an ad, so an ad does not count towards the wait). Every
// clickAdsInterstitial_event is answered by exactly one showAdsInterstitial_event.
#include "services/ads_interstitial.h"

class ADS_Game : public ADS_Interstitial {
  public:
    static constexpr float spacing_seconds = 45.0f;

    bool timerAds = false;  // the spacing has passed

    void on_created() override;

    void StartAds() override;
    void CheckTimer();
    void Timer();
    void EndTimer();
    void EndShow() override;
};
