#pragma once
// The reward panel's power view: the points go into the hero's record at once, and the bar then
// fills in a run of ticks over about two seconds, one sound each, while the reward panel stays up.
#include "heroes/hero_info_panel.h"
#include "heroes/tick_pacer.h"

class Hero_add_power : public Hero_info_panel {
  public:
    static constexpr float run_seconds = 2.0f;

    engine::game_object* reward_panel = nullptr;
    engine::ui::image* icon_hero = nullptr;
    int new_orden = 0;
    int count_power = 0;

    void on_created() override;

    void Show(int hero_id, int points);
    // One tick of the run; answers the next wait, or nothing when the run is over.
    std::optional<float> Show_power_tick();

  private:
    tick_pacer pacer_;
};
