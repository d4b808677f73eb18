#pragma once
// A banner view of the desktop ad provider: a strip of house advertising at the top or bottom of the
// screen. It loads after the provider's delay (and may fail, by the banner fill) and changes its
// advertisement at the banner refresh interval. Its strip is an object under the provider's root, which
// may be freed first (the provider gone, or the run ending), so it is held by handle.
#include "platform/ads/mediation_service.h"
#include "platform/desktop/ad_provider_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/ui/text.h"

namespace platform {

class desktop_ad_provider;

class ad_provider_banner : public ads::banner_view {
  public:
    ad_provider_banner(desktop_ad_provider& provider, engine::game_object& object, ads::banner_size size);
    ~ad_provider_banner() override;

    void set_position(ads::banner_position position) override;
    bool is_ready() const override { return ready_; }
    void show() override;
    void hide() override;
    bool wants_shown() const { return wanted_; }

    void tick(double real_seconds);
    // The provider is gone: it registered this banner and unregisters nothing more.
    void detach() { provider_ = nullptr; }

  private:
    void show_ad(const house_ad& ad);
    void refresh_visibility();

    desktop_ad_provider* provider_;
    engine::handle<engine::game_object> object_;
    engine::handle<engine::ui::text> headline_t_;
    ads::banner_size size_;
    double loading_left_;
    double refresh_left_ = 0;
    bool ready_ = false;
    bool wanted_ = false;
};

}  // namespace platform
