/*
 * Runs one rewarded ad at a time, from the request event through an optional wait for loading to
 * the ad's close. `active` guards the whole run, while `reward` carries the completion report over
 * to the close, where it decides whether the reward event is raised.
 */
#include "services/ads_reward.h"

#include "core/event_manager.h"

using platform::ads::ad_kind;

void ADS_Reward::on_created() {
    listen_while_visible<&ADS_Reward::CheckVideoReward>(Event_manager::clickAdsReward_event);
}

void ADS_Reward::CheckVideoReward() {
    // A request made while another is loading or showing is dropped, not queued.
    if (active) return;
    active = true;
    CheckIsReadyReward();
}

void ADS_Reward::CheckIsReadyReward() {
    if (adsManager && adsManager->is_ready(ad_kind::rewarded))
        ShowReward();
    else
        LoadShowReward();
}

void ADS_Reward::LoadShowReward() {
    set_shown(loadAds, true);
    if (adsManager) adsManager->rewarded_loaded.subscribe<&ADS_Reward::EndLoadRewardedVideo>(this);
    Event_manager::open_connect_ads_event.raise();
}

void ADS_Reward::EndLoadRewardedVideo() {
    set_shown(loadAds, false);
    // Without this, a later load would open an ad that nobody asked for.
    if (adsManager) adsManager->rewarded_loaded.unsubscribe<&ADS_Reward::EndLoadRewardedVideo>(this);
    if (active) ShowReward();
}

void ADS_Reward::StopLoad() {
    if (!active) return;
    set_shown(loadAds, false);
    active = false;
    if (adsManager) adsManager->rewarded_loaded.unsubscribe<&ADS_Reward::EndLoadRewardedVideo>(this);
    Event_manager::stop_connect_ads.raise();
}

void ADS_Reward::ShowReward() {
    StartShowAds();
    // Cleared for each ad, so the completion of an earlier one cannot pay out again.
    reward = false;
    set_shown(blockAds, true);
    if (!adsManager) {
        // With no manager the frame just opened is closed at once, and `reward` is still false, so
        // nothing is granted.
        RewardedVideoAdClosedEvent();
        return;
    }
    adsManager->rewarded_completed.subscribe<&ADS_Reward::RewardedVideoAdRewardedEvent>(this);
    adsManager->rewarded_closed.subscribe<&ADS_Reward::RewardedVideoAdClosedEvent>(this);
    adsManager->show(ad_kind::rewarded);
}

void ADS_Reward::RewardedVideoAdRewardedEvent() {
    if (adsManager)
        adsManager->rewarded_completed.unsubscribe<&ADS_Reward::RewardedVideoAdRewardedEvent>(this);
    reward = true;
}

void ADS_Reward::RewardedVideoAdClosedEvent() {
    active = false;
    if (adsManager) {
        // An ad closed early never reported completion, so that subscription is still in place and
        // has to go here.
        adsManager->rewarded_completed.unsubscribe<&ADS_Reward::RewardedVideoAdRewardedEvent>(this);
        adsManager->rewarded_closed.unsubscribe<&ADS_Reward::RewardedVideoAdClosedEvent>(this);
    }
    // Game time runs again and the cover is gone before the reward's listeners are called.
    EndAds();
    if (reward) Reward();
}

void ADS_Reward::EndAds() {
    active = false;
    set_shown(blockAds, false);
    EndShowAds();
}

void ADS_Reward::Reward() {
    Event_manager::showAdsReward_event.raise();
}
