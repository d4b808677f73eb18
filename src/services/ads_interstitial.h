#pragma once
// A full-screen interstitial: when one is ready, a short notice, then the ad under an input cover;
// EndShow runs when it has closed, or at once when none is ready.
#include "services/ads.h"

class ADS_Interstitial : public ADS {
  public:
    static constexpr float notice_seconds = 0.5f;

    engine::game_object* startAds = nullptr;  // "an ad is about to start"
    engine::game_object* blockAds = nullptr;  // input cover during the ad

    void CheckIsReadyInterstitial();
    void InvokeShowRewarded();
    void InterstitialAdClosedEvent();
    virtual void EndShow() {}

  private:
    bool waiting_close_ = false;
};
