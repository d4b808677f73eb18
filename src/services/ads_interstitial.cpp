#include "services/ads_interstitial.h"

using platform::ads::ad_kind;

void ADS_Interstitial::CheckIsReadyInterstitial() {
    // The ready ad already belongs to the request in progress; a second request in that time gets
    // its answer at once instead of a second show that would answer twice.
    const bool busy = waiting_close_ || is_invoking("InvokeShowRewarded");
    if (busy || !adsManager || !adsManager->is_ready(ad_kind::interstitial)) {
        EndShow();
        return;
    }
    set_shown(startAds, true);
    invoke("InvokeShowRewarded", notice_seconds, [this] { InvokeShowRewarded(); });
}

void ADS_Interstitial::InvokeShowRewarded() {
    if (!adsManager) {
        set_shown(startAds, false);
        EndShow();
        return;
    }
    StartShowAds();
    set_shown(startAds, false);
    set_shown(blockAds, true);
    waiting_close_ = true;
    adsManager->interstitial_closed.subscribe<&ADS_Interstitial::InterstitialAdClosedEvent>(this);
    adsManager->show(ad_kind::interstitial);
}

void ADS_Interstitial::InterstitialAdClosedEvent() {
    if (adsManager)
        adsManager->interstitial_closed.unsubscribe<&ADS_Interstitial::InterstitialAdClosedEvent>(this);
    waiting_close_ = false;
    set_shown(blockAds, false);
    EndShowAds();
    EndShow();
}
