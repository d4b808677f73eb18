#pragma once
// One hero's card in the hero list (and in the reward panel's power choice): the portrait icon, name,
// level, power and rank for an owned hero; a black silhouette and a lock for one not owned yet. It
// redraws itself every time it is shown.
#include "heroes/hero_info_panel.h"

class Hero_info_chose : public Hero_info_panel {
  public:
    engine::game_object* block = nullptr;
    engine::game_object* no_block = nullptr;
    engine::game_object* chose = nullptr;  // the active hero's mark
    engine::ui::image* icon = nullptr;

    void on_created() override;
    void on_visible() override { Show_info(); }

    void Show_info();
    void Chose();
    void ChosePower();
};
