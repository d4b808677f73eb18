#pragma once
// One mediation manager of the desktop ad provider: the ads and banners come from the provider's
// shared stock; the reports of an ad go to the manager that showed it.
#include "platform/ads/mediation_service.h"

namespace platform {

class desktop_ad_provider;

class ad_provider_manager : public ads::ad_manager {
  public:
    explicit ad_provider_manager(desktop_ad_provider& provider);
    ~ad_provider_manager() override;

    std::unique_ptr<ads::banner_view> banner(ads::banner_size size) override;
    bool is_ready(ads::ad_kind kind) const override;
    void show(ads::ad_kind kind) override;

    // The provider is gone: ads are never ready again.
    void detach() { provider_ = nullptr; }

  private:
    desktop_ad_provider* provider_;
};

}  // namespace platform
