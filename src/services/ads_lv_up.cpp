/*
 * Feeds level-up requests into the inherited line and raises the bus answer for each.
 */
#include "services/ads_lv_up.h"

void ADS_LvUp::on_created() {
    listen_while_visible<&ADS_LvUp::Request>(Event_manager::clickAdslvUp_event);
}

void ADS_LvUp::Request() {
    Take_request(requests.take());
}

void ADS_LvUp::EndShow() {
    Event_manager::hero_lv_up_event.raise();
}
