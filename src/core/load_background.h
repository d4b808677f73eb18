#pragma once
// The loading scene's backdrop: one of its pictures, chosen at random.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"

class Load_Background : public engine::component {
  public:
    engine::ui::image* img = nullptr;
    std::vector<engine::sprite_ref> background_s;

    void on_created() override;
};
