#pragma once
// A banner advertisement: a standard view and a reserve view at one position; the standard one is
// shown when it has loaded, the reserve otherwise. Banners start themselves (Init on their first frame).
#include <memory>

#include "platform/ads/mediation_service.h"
#include "services/ads.h"

class ADS_Banner : public ADS {
  public:
    platform::ads::banner_size standartSize{1080, 170};
    platform::ads::banner_size reserveSize{1080, 135};
    platform::ads::banner_position position = platform::ads::banner_position::bottom;
    std::unique_ptr<platform::ads::banner_view> standartBannerView;
    std::unique_ptr<platform::ads::banner_view> reserveBannerView;
    engine::handle<engine::game_object> banner;  // the scene's place of the banner; no logic

    void on_start() override { Init(); }

    void StartAds() override;
    void ShowBanner();
    void HidenBanner();
};
