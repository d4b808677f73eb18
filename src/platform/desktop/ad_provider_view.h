#pragma once
// The full-screen house advertisement of the desktop ad provider, drawn with engine objects: a hero
// of the game and one of its mini-games, a countdown, a close button ("Ad_view.Close") and, for a
// rewarded ad, the word that the reward is earned.
#include <functional>

#include "platform/ads/mediation_service.h"
#include "platform/engine/game_object.h"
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

    void open(ads::ad_kind kind, const house_ad& ad);
    void show_seconds_left(double seconds);
    void allow_close();
    void show_reward_earned();
    void hide();
    bool is_open() const;

  private:
    engine::game_object* root_ = nullptr;
    engine::game_object* close_ = nullptr;
    engine::game_object* countdown_ = nullptr;
    engine::game_object* reward_ = nullptr;
    engine::ui::image* picture_i_ = nullptr;
    engine::ui::text* countdown_t_ = nullptr;
    engine::ui::text* hero_t_ = nullptr;
    engine::ui::text* headline_t_ = nullptr;
    engine::ui::text* body_t_ = nullptr;
};

}  // namespace platform
