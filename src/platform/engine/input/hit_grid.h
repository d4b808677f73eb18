#pragma once
// A uniform grid over the 1080 x 1920 canvas: each cell lists the objects whose drawn rectangle may
// reach into it, so a press looks only at the few of its own cell. An entry is filed under the span of
// cells its rectangle touches, edges included, and taken out by the same span.
#include <vector>

#include "platform/engine/math.h"

namespace engine::input {

struct cell_span {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; x1 < x0 for no cell at all
    bool empty() const { return x1 < x0 || y1 < y0; }
    bool operator==(const cell_span&) const = default;
};

class hit_grid {
  public:
    static constexpr float cell_size = 60;
    static constexpr int columns = 18;  // 1080 / 60
    static constexpr int rows = 32;     // 1920 / 60

    // The cells a canvas rectangle touches; none when it lies wholly off the canvas.
    static cell_span span_of(const rect& r);

    void insert(int id, const cell_span& span);
    void remove(int id, const cell_span& span);
    // The entries filed where a canvas point lies; null off the canvas.
    const std::vector<int>* at(vec2 canvas_point) const;
    void clear();

  private:
    std::vector<int>& cell(int x, int y) { return cells_[static_cast<std::size_t>(y * columns + x)]; }
    std::vector<std::vector<int>> cells_ = std::vector<std::vector<int>>(columns * rows);
};

}  // namespace engine::input
