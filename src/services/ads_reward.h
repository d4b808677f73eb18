#pragma once
// A rewarded ad on request: shown at once when ready, else after a loading view that the player may
// cancel. showAdsReward_event is raised only for an ad that was watched to the end, once it closes.
#include "services/ads.h"

class ADS_Reward : public ADS {
  public:
    engine::handle<engine::game_object> loadAds;   // loading view, with its cancel button
    engine::handle<engine::game_object> blockAds;  // input cover during the ad
    bool active = false;                           // a request is in progress
    bool reward = false;                           // the service reported the ad as completed

    void on_created() override;

    void CheckVideoReward();
    void CheckIsReadyReward();
    void LoadShowReward();
    void EndLoadRewardedVideo();
    void StopLoad();
    void ShowReward();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideo(int) { RewardedVideoAdRewardedEvent(); }
    void RewardedVideoAdClosedEvent();
    void EndAds();
    virtual void Reward();
};
