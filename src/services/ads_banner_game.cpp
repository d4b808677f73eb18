/*
 * Ties the inherited banner calls to the start and the closing of a game.
 */
#include "services/ads_banner_game.h"

#include "core/event_manager.h"

void ADS_BannerGame::on_created() {
    listen_while_visible<&ADS_BannerGame::ShowBanner>(Event_manager::start_game_event);
    listen_while_visible<&ADS_BannerGame::HidenBanner>(Event_manager::close_game_event);
}
