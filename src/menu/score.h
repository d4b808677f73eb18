#pragma once
// The currency bar: crystals, coins and bubble gum. Refreshed only on the occasions it listens to, so
// showing the bar again shows what it showed when last refreshed.
#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/ui/text.h"

class Score : public engine::component, public Initialization {
  public:
    engine::ui::text* cristal_t = nullptr;
    engine::ui::text* coint_t = nullptr;
    engine::ui::text* bubbleGum_t = nullptr;

    void on_created() override;
    void Init() override;

    void New_Score();
};
