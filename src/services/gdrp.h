#pragma once
// The consent panel of the first run: shown when the menu has finished starting, on every start of
// the menu until the first-run setup is done, with the privacy policy and a way to quit.
#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

class GDRP : public engine::component, public Initialization {
  public:
    engine::game_object* gdrp_panel = nullptr;
    engine::game_object* close_game_panel = nullptr;  // "quit the game?"

    void on_destroyed() override;
    void Init() override;

    void ShowGDRP();
    void Close_GDRP();
    void Private();
    void CloseGame();
    void NoCloseGame();
    void QuitGame();

  private:
    bool waiting_ = false;  // ShowGDRP is subscribed to endStartGame_event
};
