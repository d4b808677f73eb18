#pragma once
// The reward panel's banner: up while a reward is shown, away while the player picks a hero for
// power points and when the panel closes.
#include "services/ads_banner.h"

class ADS_Banner_Chest : public ADS_Banner {
  public:
    void on_created() override;
};
