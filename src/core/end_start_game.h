#pragma once
// Last entry of the menu's start-up list: the menu is started.
#include "core/initialization.h"
#include "platform/engine/component.h"

class EndStartGame : public engine::component, public Initialization {
  public:
    void Init() override;
};
