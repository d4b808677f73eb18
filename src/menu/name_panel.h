#pragma once
// The player's name and badge. Confirming a name for the first time finishes the first-run setup.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"

class Name_panel : public engine::component {
  public:
    engine::game_object* chose = nullptr;      // the selection frame
    engine::game_object* icon_mass = nullptr;  // the parent of the badge buttons
    std::vector<engine::game_object*> icon_list;
    engine::ui::input_field* inputField = nullptr;
    int icon_n = 0;
    engine::game_object* text_new_game = nullptr;
    engine::game_object* text_next_game = nullptr;
    engine::ui::image* button_ok = nullptr;
    engine::sprite_ref ok_s;
    engine::sprite_ref no_ok_s;

    void on_created() override;

    void Show();
    void Chose(int n);
    void Input_name();
    void Ok();
};
