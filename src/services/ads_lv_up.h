#pragma once
// The interstitial in front of a hero level-up, with no spacing; hero_lv_up_event answers every
// clickAdslvUp_event.
#include "services/ads_interstitial.h"

class ADS_LvUp : public ADS_Interstitial {
  public:
    void on_created() override;
    void EndShow() override;
};
