#pragma once
// The mini-game's banner, from the start of a game until it is left.
#include "services/ads_banner.h"

class ADS_BannerGame : public ADS_Banner {
  public:
    void on_created() override;
};
