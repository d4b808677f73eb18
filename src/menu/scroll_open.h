#pragma once
// A scroll list that opens at its start each time it is shown: the left end of a horizontal list, the
// top of a vertical one.
#include "platform/engine/component.h"
#include "platform/engine/ui/scroll.h"

class Scroll_open : public engine::component {
  public:
    static constexpr float open_delay = 0.01f;

    engine::ui::scroll_bar* scroll_bar = nullptr;
    bool horizontal = false;

    void on_visible() override;
};
