#pragma once
// The store of chests won in mini-games: one tap opens one of them through the reward panel.
#include "platform/engine/component.h"
#include "platform/engine/ui/text.h"

class ChestGame : public engine::component {
  public:
    engine::ui::text* count_t = nullptr;

    void on_start() override { CheckCount(); }
    void on_visible() override;

    void CheckCount();
    void ClickChest();

  private:
    bool opening_ = false;  // a chest is on its way to the reward panel
};
