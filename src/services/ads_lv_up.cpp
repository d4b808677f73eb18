#include "services/ads_lv_up.h"

#include "core/event_manager.h"

void ADS_LvUp::on_created() {
    listen_while_visible<&ADS_LvUp::CheckIsReadyInterstitial>(Event_manager::clickAdslvUp_event);
}

void ADS_LvUp::EndShow() {
    Event_manager::hero_lv_up_event.raise();
}
