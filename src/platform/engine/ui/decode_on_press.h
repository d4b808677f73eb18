#pragma once
// A finger on a button that opens a panel a moment later (the menu's buttons act 0.1 s after the tap)
// sends the pictures that panel would show to the picture workers at once, so the frame that opens it
// finds them decoded instead of decoding them itself (the background shop's five full-screen pictures
// took that frame to 31 ms).
#include <functional>

#include "platform/engine/component.h"

namespace engine::ui {

class decode_on_press : public component {
  public:
    // What the button is about to show; read at the press, so it may be built after the button.
    std::function<const game_object*()> shows;

    void on_pointer_down() override;
};

}  // namespace engine::ui
