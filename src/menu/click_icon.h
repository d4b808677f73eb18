#pragma once
// A badge button: tapping it picks the badge at its position among its siblings.
#include "platform/engine/component.h"
#include "platform/engine/ui/button.h"

class Click_Icon : public engine::component {
  public:
    engine::ui::button* button = nullptr;

    void on_created() override;
    void Click();
};
