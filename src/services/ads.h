#pragma once
// The base of every ad component: its own mediation manager, built after the tracking request, and
// the frame around a full-screen ad (game time stopped, GlobalData::ads set, open_ads_event and
// close_ads_event raised).
#include <functional>
#include <memory>

#include "core/initialization.h"
#include "platform/ads/mediation_service.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class ADS : public engine::component, public Initialization {
  public:
    std::unique_ptr<platform::ads::ad_manager> adsManager;
    std::function<void()> endShowAds;  // part of the family's shape; nothing calls it

    ~ADS() override;

    void on_destroyed() override;

    void Init() override;
    virtual void StartAds() {}
    virtual void ShowAds(std::function<void()> /*callback*/) {}

    void StartShowAds();
    void EndShowAds();

  protected:
    // The ad's notice, cover and loading view are touched when the service reports, frames later:
    // they are held by handle, and one destroyed meanwhile is left alone.
    static void set_shown(const engine::handle<engine::game_object>& object, bool shown);

  private:
    bool frame_open_ = false;
};
