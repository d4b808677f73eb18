#pragma once
// The full-screen house advertisement of the desktop ad provider, drawn with engine objects: a hero
// of the game and one of its mini-games, a countdown, a close button ("Ad_view.Close") and, for a
// rewarded ad, the word that the reward is earned. Its objects stand in the kept scene and may be freed
// before the view (at the run's end), so it holds them by handle and does nothing once they are gone.
#include <functional>

#include "platform/ads/mediation_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/signal.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace platform {

struct house_ad {
    int hero_id = 0;      // the portrait "Hero/Hero_<id>" and the name "Hero.Name_<id>"
    int mini_game_n = 0;  // "MiniGame.Name_<n>" and "MiniGame.Description_<n>"
};

class ad_provider_view {
  public:
    // Builds the hidden view under `parent`; `on_close` runs when the player taps the close button.
    ad_provider_view(engine::game_object& parent, std::function<void()> on_close);
    // Takes `on_close` off the button, which may outlive the view until the end of its frame.
    ~ad_provider_view();
    ad_provider_view(const ad_provider_view&) = delete;
    ad_provider_view& operator=(const ad_provider_view&) = delete;

    void open(ads::ad_kind kind, const house_ad& ad);
    void show_seconds_left(double seconds);
    void allow_close();
    void show_reward_earned();
    void hide();
    bool is_open() const;
    // Its objects still stand, so an ad can be shown.
    bool stands() const { return root_.alive(); }

  private:
    engine::handle<engine::game_object> root_;
    engine::handle<engine::game_object> close_;
    engine::handle<engine::game_object> countdown_;
    engine::handle<engine::game_object> reward_;
    engine::handle<engine::ui::image> picture_i_;
    engine::handle<engine::ui::text> countdown_t_;
    engine::handle<engine::ui::text> hero_t_;
    engine::handle<engine::ui::text> headline_t_;
    engine::handle<engine::ui::text> body_t_;
    engine::handle<engine::ui::button> close_b_;
    engine::signal_connection on_close_;
};

}  // namespace platform
