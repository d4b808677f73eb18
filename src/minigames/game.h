#pragma once
// The base of every mini-game's own logic: it hears the session's start and end while visible. A game
// overrides Start_Game and End_Game; one that needs more events extends on_created, running this one
// first.
#include "platform/engine/component.h"

class Game : public engine::component {
  public:
    void on_created() override;
    virtual void Start_Game() {}
    virtual void End_Game() {}
};
