#include "services/ads_game.h"

void ADS_Game::on_created() {
    listen_while_visible<&ADS_Game::Request>(Event_manager::clickAdsInterstitial_event);
}

void ADS_Game::StartAds() {
    Timer();
}

void ADS_Game::Request() {
    Take_request(requests.take());
}

// Checked when the request's turn comes, so one asked behind a shown ad finds the wait restarted.
void ADS_Game::CheckTimer() {
    if (!timerAds) {
        Answer();
        return;
    }
    // The next wait starts now, whether or not an ad turns out to be ready.
    Timer();
    CheckIsReadyInterstitial();
}

void ADS_Game::Timer() {
    timerAds = false;
    cancel_invoke("EndTimer");
    invoke("EndTimer", spacing_seconds, [this] { EndTimer(); });
}

void ADS_Game::EndTimer() {
    timerAds = true;
}

void ADS_Game::EndShow() {
    Event_manager::showAdsInterstitial_event.raise();
}
