#pragma once
// The active hero's card on the main panel. It keeps what it shows and redraws only what changed.
#include "heroes/hero_info_panel.h"

class Hero_main_panel_info : public Hero_info_panel {
  public:
    int show_orden = -1;
    int show_lv = -1;
    int show_booty = -1;

    void on_created() override;
    void on_visible() override { Show_main_panel(); }

    void Show_main_panel();
    void OpenFullInfo();
};
