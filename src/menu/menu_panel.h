#pragma once
// The slide-in menu: the music and sound switches and the privacy-policy link.
#include "platform/engine/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"

class Menu_panel : public engine::component {
  public:
    engine::ui::image* music_i = nullptr;
    engine::ui::image* sound_i = nullptr;
    engine::sprite_ref on_s;
    engine::sprite_ref off_s;
    engine::animator* anima = nullptr;  // states "Open" and "Close"
    bool open_ = false;

    void on_created() override;

    void Show();
    void No_show();
    void Show_b();
    void Music();
    void Sound();
    void Rules();
};
