#pragma once
// The interstitial in front of a hero level-up, with no spacing; every clickAdslvUp_event is answered
// by exactly one hero_lv_up_event, in the order asked.
#include "core/event_manager.h"
#include "services/ad_request.h"
#include "services/ads_interstitial.h"

class ADS_LvUp : public ADS_Interstitial {
  public:
    static inline ad_request_line requests{Event_manager::clickAdslvUp_event,
                                           Event_manager::hero_lv_up_event};

    void on_created() override;
    void Request();

  protected:
    void EndShow() override;
};
