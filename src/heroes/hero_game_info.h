#pragma once
// The active hero's card on a mini-game's result: it counts the won booty into the hero one point at a
// time, over about two seconds. What is still to count when the card hides is added at once, so the
// hero always ends with all it won.
#include "heroes/hero_info_panel.h"
#include "heroes/tick_pacer.h"

class Hero_game_info : public Hero_info_panel {
  public:
    static constexpr float count_seconds = 2.0f;

    int end_booty = 0;
    int count_add = 0;

    void on_created() override;
    void on_hidden() override;

    void Add_booty(int count);
    // One tick of the count-up; answers the next wait, or nothing when done.
    std::optional<float> Show_booty_tick();

    int remaining() const { return remaining_; }

  private:
    void finish();
    int remaining_ = 0;
    tick_pacer pacer_;
    bool counting_ = false;
};
