#pragma once
// One row of the trophy road: its reward (kind, count, name, icon and picture), the bar towards its
// threshold, and its state: locked, claimable ("Active", blue) or claimed ("Normal", orange, marked).
// A claim is written into the profile before the reward is asked for, so a row pays once, ever.
#include <array>
#include <functional>

#include "core/type_reward.h"
#include "data/reward_excel.h"
#include "platform/engine/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

class Reward : public engine::component {
  public:
    static constexpr int icon_count = 7;  // chest, coins, crystals, power, x2 tokens, multiplier, hero
    static constexpr engine::color claimed_colour{1, 0.7176471f, 0, 1};
    static constexpr engine::color active_colour{0.24705882f, 0.7019608f, 0.9607843f, 1};

    engine::ui::slider* slider = nullptr;
    engine::ui::text* booty_t = nullptr;
    engine::ui::text* reward_t = nullptr;
    engine::ui::text* name_t = nullptr;
    engine::animator* anima = nullptr;
    std::array<engine::game_object*, icon_count> reward_icon{};
    engine::game_object* reward_ok = nullptr;
    engine::ui::image* reward_ok_panel = nullptr;
    engine::ui::image* hero_i = nullptr;
    engine::ui::image* chest_i = nullptr;
    std::array<engine::sprite_ref, 5> chest_s{};
    bool active = false;
    bool block_click = false;
    Reward_Excel reward_Excel;
    Type_Reward type_reward = Type_Reward::coins;
    std::function<void(int kind)> show_odds;  // opens the odds card of a chest kind

    void on_created() override;
    void on_visible() override;

    void Init_Reward();
    void ShowReward();
    void Check_Reward();
    void Add_reward();
    // The true odds of the row's chest, before it is claimed.
    void Odds();
    void Block() { block_click = true; }
    void No_Block() { block_click = false; }
    bool claimed() const;

  private:
    bool set_up_ = false;
};
