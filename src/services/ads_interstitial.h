#pragma once
// A full-screen interstitial gate. Its requests wait in a line and are served one at a time, in the
// order they were asked: when an ad is ready, a short notice, then the ad; the request is answered
// (its requester's continuation, then EndShow) once the ad has closed, or at once when none is ready.
// From the notice until the ad closes an input cover lies over the scene, so a second tap cannot ask
// again behind the player's back.
#include <cstddef>
#include <deque>

#include "services/ad_request.h"
#include "services/ads.h"

class ADS_Interstitial : public ADS {
  public:
    static constexpr float notice_seconds = 0.5f;

    engine::handle<engine::game_object> startAds;  // "an ad is about to start"
    engine::handle<engine::game_object> blockAds;  // input cover from the notice until the ad closes

    void on_destroyed() override;

    // Requests not answered yet, the one being served included.
    std::size_t waiting() const { return line_.size(); }

  protected:
    // The gate's handler of its request event hands the request over here.
    void Take_request(ad_request request);
    // Serves the first request of the line; every path ends in Answer, at once or after the ad.
    virtual void Serve() { CheckIsReadyInterstitial(); }
    // The bus answer, raised once per request.
    virtual void EndShow() {}

    void CheckIsReadyInterstitial();
    void InvokeShowRewarded();
    void InterstitialAdClosedEvent();
    void Answer();

  private:
    void Pump();

    std::deque<ad_request> line_;
    bool serving_ = false;     // the first of the line is being served
    bool answer_due_ = false;  // ...and its answer is to be given
    bool pumping_ = false;
};
