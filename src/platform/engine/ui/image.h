#pragma once
// An interface picture: a sprite tinted by a colour, optionally filled only in part (progress bars).
#include <cstddef>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace engine::ui {

enum class fill_method { none, horizontal, vertical, radial };

class image : public component {
  public:
    sprite_ref picture;
    color tint{1, 1, 1, 1};
    fill_method fill = fill_method::none;
    float fill_amount = 1.0f;  // 0..1 of the picture shown when filled
    bool preserve_aspect = false;
    bool sliced = true;  // nine-slice when the sprite has borders
    bool raycast_target = true;
    // Texture rectangle in uv units (tiling patterns scroll it); 0,0,1,1 shows the picture once.
    rect uv{0, 0, 1, 1};

    // Its picture, or the look a button on its object gives it.
    void collect_shown_pictures(picture_collector& out) const override;

  private:
    // The button on its object, found again whenever the object gains a component.
    mutable const class button* button_ = nullptr;
    mutable std::size_t components_seen_ = 0;
};

}  // namespace engine::ui
