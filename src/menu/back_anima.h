#pragma once
// The menu background: the chosen background on the main panel, the plain lilac with the drifting
// pattern behind every other full-screen panel.
#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"

class Back_anima : public engine::component, public Initialization {
  public:
    engine::ui::image* back_i = nullptr;
    engine::game_object* anima_back = nullptr;  // the moving pattern
    bool normal = false;

    void on_created() override;
    void Init() override;

    void Show_Background();
    void Background_Normal();
};
