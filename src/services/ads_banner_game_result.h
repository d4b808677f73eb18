#pragma once
// The banner of a mini-game's result, from its end until it is left.
#include "services/ads_banner.h"

class ADS_BannerGameResult : public ADS_Banner {
  public:
    void on_created() override;
};
