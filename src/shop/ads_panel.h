#pragma once
// The ad offers: three prizes, each paid for by one rewarded ad watched to the end. The first prize of
// a cycle starts a five-minute timer; when it runs out all three are there again. It sits on an object
// that stays visible for the whole menu, so the timer runs while its panel is closed.
#include <array>

#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

#include "services/ads_reward.h"

class Ads_panel : public engine::component, public Initialization {
  public:
    static constexpr int prize_count = 3;
    static constexpr int cycle_minutes = 5;

    engine::ui::text* timer_t = nullptr;
    engine::ui::text* count_ads_t = nullptr;
    engine::game_object* count_ads = nullptr;
    std::array<engine::ui::image*, prize_count> reward_b{};
    engine::sprite_ref show_s;
    engine::sprite_ref no_show_s;
    bool show = false;
    int reward = 0;

    void on_created() override;
    void Init() override;

    void Check_ads();
    void Show_ads_reward(int n);
    void Show_ads();
    void Show_panel();
    void Timer();
    void New_ads();
    void Close_ads();

    // Whether a rewarded ad asked for is still on its way (loading or showing).
    bool requesting() const;

  private:
    void start_hidden_tick();
    void request_ended() { requesting_ = false; }
    bool taken(int n) const;
    bool requesting_ = false;              // this panel asked and has had no answer yet
    engine::handle<ADS_Reward> rewarded_;  // the scene's rewarded-ad gate, asked whether it is busy
};
