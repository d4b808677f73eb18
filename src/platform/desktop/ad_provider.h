#pragma once
// The desktop build's own ad mediation service: house advertisements for Zelk, shown full-screen
// with a countdown and a close button, and banners as strips. An interstitial can be closed once its
// countdown has run out; a rewarded ad pays only when its countdown runs out and can be left earlier
// without pay. Ads load after a delay (at start and after each closed ad) and a load may bring
// nothing, by the fill settings, so "not ready" happens for real. Everything runs in the service
// registry's pump, on real time; the reports reach the game from the pump too.
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/ads/mediation_service.h"
#include "platform/desktop/ad_provider_config.h"
#include "platform/desktop/ad_provider_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/scene.h"

namespace platform {

class ad_provider_banner;
class ad_provider_manager;

class desktop_ad_provider : public ads::mediation_service {
  public:
    // Its objects ("Ad_provider" with "Ad_view" and the banners) live in `kept`, through every scene
    // change; it holds them by handle, since they may be freed before it (the run's end) or after it
    // (they go at the end of the frame in which it went).
    desktop_ad_provider(engine::scene& kept, ad_provider_config config);
    ~desktop_ad_provider() override;

    void apply(const ads::global_settings& settings) override;
    const ads::global_settings& applied() const override { return settings_; }
    void initialise() override;
    std::unique_ptr<ads::ad_manager> build_manager() override;
    // The desktop asks nobody: the answer comes at once.
    void request_tracking_authorisation(std::function<void()> done) override;
    int device_memory_mb() const override;

    // Steering, for the script's "ads" lines and for tests. `set_ready(kind, false)` holds the kind
    // empty until it is steered again; `ready_after` brings one after that many seconds, whatever
    // the fill.
    void set_ready(ads::ad_kind kind, bool ready);
    void ready_after(ads::ad_kind kind, double seconds);
    // Ends the ad on screen as if watched to the end (`completed`) or left early. False when none is up.
    bool finish(bool completed);
    std::optional<ads::ad_kind> on_screen() const;
    bool initialised() const { return initialised_; }
    const ad_provider_config& config() const { return config_; }

    // Once a frame from the service registry, in real seconds.
    void pump(double real_seconds) override { tick(real_seconds); }
    void tick(double real_seconds);

    // What managers and banners ask of their provider.
    bool is_ready(ads::ad_kind kind) const;
    void show(ads::ad_kind kind, ad_provider_manager& by);
    std::unique_ptr<ads::banner_view> make_banner(ads::banner_size size);
    void forget(ad_provider_manager& manager);
    void forget(ad_provider_banner& banner);
    bool draw_fill(double fill);
    house_ad next_house_ad();

  private:
    enum class report { interstitial_closed, rewarded_completed, rewarded_closed, rewarded_loaded };
    struct pending_report {
        ad_provider_manager* to;  // null: every manager
        report what;
    };
    struct stock {
        bool ready = false;
        bool held = false;         // steered empty: nothing loads
        bool forced = false;       // the next load fills whatever the fill
        double loading_left = -1;  // seconds to the next load attempt; negative: not loading
    };
    struct showing {
        ads::ad_kind kind;
        ad_provider_manager* owner;
        double seconds_left;
        bool ran_out = false;
    };

    stock& stock_of(ads::ad_kind kind) {
        return kind == ads::ad_kind::interstitial ? interstitial_ : rewarded_;
    }
    const stock& stock_of(ads::ad_kind kind) const {
        return kind == ads::ad_kind::interstitial ? interstitial_ : rewarded_;
    }
    double fill_of(ads::ad_kind kind) const;
    void start_loading(ads::ad_kind kind);
    void become_ready(ads::ad_kind kind);
    void tick_stock(ads::ad_kind kind, double real_seconds);
    void tick_showing(double real_seconds);
    void close_on_screen();
    void queue(ad_provider_manager* to, report what);
    void deliver();
    bool registered(const ad_provider_manager* manager) const;

    ad_provider_config config_;
    ads::global_settings settings_;
    bool initialised_ = false;
    stock interstitial_;
    stock rewarded_;
    std::optional<showing> showing_;
    // Managers and banners are no engine objects: each registers here when made and unregisters in
    // its destructor, and this provider detaches those left in its own, so neither outlives the other.
    std::vector<ad_provider_manager*> managers_;
    std::vector<ad_provider_banner*> banners_;
    std::vector<pending_report> reports_;
    engine::handle<engine::game_object> root_;
    std::unique_ptr<ad_provider_view> view_;
    int banners_made_ = 0;
    // Its own generator: drawing from the game's would change the game's rolls by how ads load.
    std::mt19937 random_{0x5a454c4bu};
};

}  // namespace platform
