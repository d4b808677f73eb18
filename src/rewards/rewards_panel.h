#pragma once
// The trophy road: the player's total booty, the bar to the next reward, the league badge, the badge
// of a reward waiting to be claimed (on the main panel's road button), and the rows. Only the first
// eighteen rows are live when the road opens; the rest come six at a time as the list is scrolled
// down, and go again when the player leaves.
#include <array>
#include <vector>

#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "rewards/reward.h"

class Rewards_panel : public engine::component, public Initialization {
  public:
    static constexpr int rows_per_step = 6;
    static constexpr int rows_always_live = 18;
    static constexpr int league_count = 9;

    engine::ui::text* booty_t = nullptr;
    engine::ui::slider* slider = nullptr;
    engine::ui::scroll_rect* scrollRect = nullptr;
    engine::ui::scroll_bar* scrollbar = nullptr;
    engine::game_object* reward_mass = nullptr;
    engine::game_object* icon_reward_add_mass = nullptr;
    engine::game_object* icon_reward_next_mass = nullptr;
    engine::game_object* rand_mass = nullptr;
    engine::game_object* reward_add = nullptr;  // the reward-available badge
    std::vector<Reward*> list_reward;
    std::vector<engine::game_object*> icon_reward_add;
    std::vector<engine::game_object*> icon_reward_next;
    std::array<engine::game_object*, league_count> icon_rand{};
    bool open = false;
    float scroll_value = 1;
    int count_scrooll_hero = 1;

    void on_created() override;
    void Init() override { New_booty(); }

    void New_booty();
    void Open_Reward();
    void Close_Reward();
    void Scroll(float value);
    void League();
    void Icon_add();
    void Close_all_reward_add();
    void Close_all_reward_next();
    // The league icon for a total (1..8).
    static int league_of(int booty);

  private:
    void Icon_next();
};
