#include "services/ads_interstitial.h"

#include <string>

#include "platform/engine/log.h"

using platform::ads::ad_kind;

void ADS_Interstitial::on_destroyed() {
    // Only a scene closing under the line gets here, and its requesters go with it.
    if (!line_.empty())
        engine::log::warning(object().name() + ": " + std::to_string(line_.size()) +
                             " ad request(s) left unanswered as the scene closed");
    line_.clear();
    ADS::on_destroyed();
}

void ADS_Interstitial::Take_request(ad_request request) {
    line_.push_back(std::move(request));
    Pump();
}

void ADS_Interstitial::CheckIsReadyInterstitial() {
    if (!adsManager || !adsManager->is_ready(ad_kind::interstitial)) {
        Answer();
        return;
    }
    set_shown(blockAds, true);
    set_shown(startAds, true);
    invoke("InvokeShowRewarded", notice_seconds, [this] { InvokeShowRewarded(); });
}

void ADS_Interstitial::InvokeShowRewarded() {
    if (!adsManager) {
        set_shown(startAds, false);
        set_shown(blockAds, false);
        Answer();
        return;
    }
    StartShowAds();
    set_shown(startAds, false);
    adsManager->interstitial_closed.subscribe<&ADS_Interstitial::InterstitialAdClosedEvent>(this);
    adsManager->show(ad_kind::interstitial);
}

void ADS_Interstitial::InterstitialAdClosedEvent() {
    if (adsManager)
        adsManager->interstitial_closed.unsubscribe<&ADS_Interstitial::InterstitialAdClosedEvent>(this);
    set_shown(blockAds, false);
    EndShowAds();
    Answer();
}

void ADS_Interstitial::Answer() {
    answer_due_ = true;
    Pump();
}

// One loop serves the whole line: an answer given at once lets the next request in at once, and a
// continuation that asks again only joins the line, so answers never overtake one another or nest.
void ADS_Interstitial::Pump() {
    if (pumping_) return;
    pumping_ = true;
    struct done {
        bool& flag;
        ~done() { flag = false; }
    } release{pumping_};
    for (;;) {
        if (answer_due_) {
            answer_due_ = false;
            serving_ = false;
            if (line_.empty()) continue;  // the line was cleared under the ad
            const ad_request first = std::move(line_.front());
            line_.pop_front();
            first.answer();
            EndShow();
        } else if (!serving_ && !line_.empty()) {
            serving_ = true;
            Serve();
        } else {
            return;
        }
    }
}
