/*
 * Ties the inherited show and hide calls to the reward panel's events; the end of the power choice
 * shows the banner again after the hero pick hid it.
 */
#include "services/ads_banner_chest.h"

#include "core/event_manager.h"

void ADS_Banner_Chest::on_created() {
    listen_while_visible<&ADS_Banner_Chest::ShowBanner>(Event_manager::openReward_event);
    listen_while_visible<&ADS_Banner_Chest::ShowBanner>(Event_manager::endChosePower_event);
    listen_while_visible<&ADS_Banner_Chest::HidenBanner>(Event_manager::close_addReward_event);
    listen_while_visible<&ADS_Banner_Chest::HidenBanner>(Event_manager::chose_hero_add_power_event);
}
