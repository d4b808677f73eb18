#pragma once
// The ad mediation service as the game sees it: global consent and loading settings, one manager per
// ad component, banner views, interstitial and rewarded ads with ready checks and show operations, and
// the reports that come back. The game reaches ads only through this interface; a platform provides
// the service (the desktop build has its own house-ad provider) through the runtime's service
// registry. Every report is delivered on the main thread, from the registry's pump.
#include <functional>
#include <memory>

#include "platform/engine/event.h"
#include "platform/engine/platform_service.h"

namespace platform::ads {

enum class ad_kind { interstitial, rewarded };

enum class loading_mode { fastest_requests, optimal, high_performance };

struct global_settings {
    bool user_consent = false;
    bool ccpa_opt_in_to_sale = false;
    bool callbacks_on_main_thread = false;
    loading_mode mode = loading_mode::optimal;
    int banner_refresh_seconds = 30;
    bool operator==(const global_settings&) const = default;
};

// A banner's size in canvas units (the portrait canvas is 1080 wide).
struct banner_size {
    float width = 1080;
    float height = 170;
};

enum class banner_position { top, bottom };

class banner_view {
  public:
    virtual ~banner_view() = default;
    virtual void set_position(banner_position position) = 0;
    virtual bool is_ready() const = 0;
    // Showing a view that is still loading shows it once it has loaded; hiding one that never showed
    // is harmless.
    virtual void show() = 0;
    virtual void hide() = 0;
};

// The handle of one mediation manager. Its reports are bus-like lists: subscribe a (target, member)
// callback and unsubscribe exactly that callback.
class ad_manager {
  public:
    virtual ~ad_manager() = default;

    virtual std::unique_ptr<banner_view> banner(banner_size size) = 0;
    // Answers at once.
    virtual bool is_ready(ad_kind kind) const = 0;
    // The ad covers the screen. Exactly one closed report follows every show, also when nothing could
    // be shown, so a caller that stopped the game for the ad always gets it back.
    virtual void show(ad_kind kind) = 0;

    engine::Event<> interstitial_closed;  // once after each shown interstitial
    engine::Event<> rewarded_completed;   // the player watched enough to earn the reward; before closed
    engine::Event<> rewarded_closed;      // once after each shown rewarded ad
    engine::Event<> rewarded_loaded;      // a rewarded ad became ready
};

class mediation_service : public engine::platform_service {
  public:
    virtual void apply(const global_settings& settings) = 0;
    virtual const global_settings& applied() const = 0;
    // Starts the service; once per run (see initialise_once).
    virtual void initialise() = 0;
    // The mediation SDK is started once, however many ad components ask for it (the menu scene is
    // built again after every mini-game).
    void initialise_once() {
        if (started_) return;
        started_ = true;
        initialise();
    }
    // A new manager; it exists at once, its ads may load later.
    virtual std::unique_ptr<ad_manager> build_manager() = 0;
    // The tracking-permission request. `done` may be called at once, inside the request.
    virtual void request_tracking_authorisation(std::function<void()> done) = 0;
    // The device's memory in megabytes, which the loading settings are chosen by.
    virtual int device_memory_mb() const = 0;

  private:
    bool started_ = false;
};

}  // namespace platform::ads
