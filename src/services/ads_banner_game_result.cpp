/*
 * Ties the inherited banner calls to a game's end and its closing.
 */
#include "services/ads_banner_game_result.h"

#include "core/event_manager.h"

void ADS_BannerGameResult::on_created() {
    listen_while_visible<&ADS_BannerGameResult::ShowBanner>(Event_manager::end_game_event);
    listen_while_visible<&ADS_BannerGameResult::HidenBanner>(Event_manager::close_game_event);
}
