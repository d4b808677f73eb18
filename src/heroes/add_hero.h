#pragma once
// The reward panel's new-hero view: the unlocked hero's portrait, name, rarity colour, and how many of
// that rarity the player now has.
#include "heroes/hero_info_panel.h"

class Add_hero : public Hero_info_panel {
  public:
    engine::ui::image* icon = nullptr;
    engine::ui::text* rarity_t = nullptr;
    engine::ui::text* info_t = nullptr;
    int orden = 0;

    void on_created() override;

    void Show(int hero_id);
    static int Count_rarity(int rarity);

  private:
    void Rarity_hero();
};
