#pragma once
// The six interface languages. On the first run the panel cannot be closed until one is chosen.
#include <vector>

#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"

class language_panel : public engine::component, public Initialization {
  public:
    std::vector<engine::ui::image*> button_i;  // one per language button, in language order
    engine::sprite_ref chose_sprite;
    engine::sprite_ref normal_sprite;
    engine::game_object* close_b = nullptr;
    engine::ui::button* button_close = nullptr;

    void Init() override;
    void New_Language(int language_n);
    void Chose(int n);
};
