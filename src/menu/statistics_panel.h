#pragma once
// Counts the player's statistics into the profile while the menu is open, and shows the player card
// (name, badge, statistics) and the name and badge on the main panel. Sits on an object that stays
// enabled for the whole menu scene, not on the card itself, so the counters never miss an event.
#include <vector>

#include "core/initialization.h"
#include "core/type_reward.h"
#include "platform/engine/component.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

class Statistics_panel : public engine::component, public Initialization {
  public:
    static constexpr int statistics_length = 5;

    std::vector<engine::ui::text*> stat_t;  // six: four counters, the level sum, the hero count
    engine::ui::image* icon_stats = nullptr;
    engine::ui::image* icon_main = nullptr;
    engine::ui::text* name_stats = nullptr;
    engine::ui::text* name_stats_2 = nullptr;
    engine::ui::text* name_main = nullptr;

    void on_created() override;
    void Init() override;

    void New_name();
    void Show_stats();
    void Add_Reward(Type_Reward type, int count);
    void Ads();
    void Add_Coint(int count);
    void Game();

  private:
    static void add_to(int index, int amount);
};
