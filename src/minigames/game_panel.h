#pragma once
// The mini-game chooser of the menu: the chosen game's picture and name on the main panel, the two
// pages of the chooser, and Play, which passes the interstitial gate and loads the game's scene.
#include <vector>

#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/text.h"

class Game_Panel : public engine::component, public Initialization {
  public:
    static constexpr int game_count = 8;

    engine::game_object* mass_icon = nullptr;  // its children: the games' pictures, in number order
    engine::ui::text* name_event_t = nullptr;
    engine::ui::scroll_bar* scrollbar = nullptr;
    engine::ui::image* scrollbar_1_b = nullptr;
    engine::ui::image* scrollbar_2_b = nullptr;
    engine::sprite_ref active_button;
    engine::sprite_ref noActive_button;
    std::vector<engine::game_object*> icon;

    void on_created() override;
    void Init() override;

    void New_event();
    void Chose(int n);
    void PlayMiniGame();
    void LoadMiniGame();
    void Scroll(float value);
    void ClickScroll(float value);

    bool loading() const { return loading_; }

  private:
    bool loading_ = false;  // Play was tapped: the game is on its way
};
