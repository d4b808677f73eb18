#pragma once
// Lays its children out in rows of a fixed number of cells, by sibling order, every frame: reordering
// the children (owned heroes first) moves them on screen at once. Its own height grows to the rows
// the children need, so a scroll list's content can carry it.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::ui {

class grid_layout : public component {
  public:
    int columns = 3;
    vec2 cell{320, 420};
    vec2 spacing{16, 16};
    float top_padding = 16;
    float bottom_padding = 16;

    void update() override { arrange(); }
    void on_visible() override { arrange(); }
    void arrange();
};

}  // namespace engine::ui
