/*
 * Creates the two banner views once the ad manager is built, and shows or hides them on request.
 */
#include "services/ads_banner.h"

void ADS_Banner::StartAds() {
    if (!adsManager) return;
    standartBannerView = adsManager->banner(standartSize);
    reserveBannerView = adsManager->banner(reserveSize);
    if (standartBannerView) standartBannerView->set_position(position);
    if (reserveBannerView) reserveBannerView->set_position(position);
}

void ADS_Banner::ShowBanner() {
    // Readiness is asked at each call, so the choice can differ from one showing to the next.
    if (standartBannerView && standartBannerView->is_ready())
        standartBannerView->show();
    else if (reserveBannerView)
        reserveBannerView->show();
}

// Nothing records which view was shown, so both are hidden.
void ADS_Banner::HidenBanner() {
    if (standartBannerView) standartBannerView->hide();
    if (reserveBannerView) reserveBannerView->hide();
}
