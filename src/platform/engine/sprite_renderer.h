#pragma once
// A picture in the world of a mini-game: centred on its object, `size` world units wide and high,
// turned and scaled with the object and its world parents. The scene's camera shows it beneath the
// interface; a higher sorting order draws later (on top), equal orders keep the tree order.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/shown_pictures.h"
#include "platform/engine/sprite.h"

namespace engine {

class sprite_renderer : public component {
  public:
    sprite_ref picture;
    color tint{1, 1, 1, 1};
    vec2 size{1, 1};
    bool flip_x = false;
    bool flip_y = false;
    int sorting_order = 0;

    void collect_shown_pictures(picture_collector& out) const override { out.add(picture); }
};

}  // namespace engine
