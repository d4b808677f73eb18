#pragma once
// The loading scene's display: opens the awaited scene in the background and shows its progress.
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

class Load_scene : public engine::component {
  public:
    engine::ui::slider* load_slider = nullptr;
    engine::ui::text* load_t = nullptr;

    void on_start() override;

    // "10%" at progress 0, "100%" at 0.9: progress * 100 + 10, two digits at least, rounded.
    static std::string percent_text(float progress);

  private:
    std::shared_ptr<const engine::scene_loading> loading_;
};
