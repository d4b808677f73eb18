#include "platform/engine/input/hit_grid.h"

#include <algorithm>

#include "platform/engine/ui/layout.h"

namespace engine::input {

namespace {
// Clamped to the canvas first, where truncating is flooring; points on its far edges belong to the
// last cells. NaN is kept out by the callers.
int cell_of(float at, float extent, int cells) {
    const int i = static_cast<int>(std::clamp(at, 0.0f, extent) * (1.0f / hit_grid::cell_size));
    return std::min(i, cells - 1);
}
int column_of(float x) {
    return cell_of(x, ui::canvas_width, hit_grid::columns);
}
int row_of(float y) {
    return cell_of(y, ui::canvas_height, hit_grid::rows);
}
bool on_canvas(vec2 p) {
    return p.x >= 0 && p.x <= ui::canvas_width && p.y >= 0 && p.y <= ui::canvas_height;
}
}  // namespace

cell_span hit_grid::span_of(const rect& r) {
    // Written so that a NaN anywhere files nothing: such a rectangle is touched nowhere either.
    if (!(r.x <= ui::canvas_width && r.x + r.w >= 0 && r.y <= ui::canvas_height && r.y + r.h >= 0))
        return {};
    return {column_of(r.x), row_of(r.y), column_of(r.x + r.w), row_of(r.y + r.h)};
}

void hit_grid::insert(int id, const cell_span& span) {
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x) cell(x, y).push_back(id);
}

void hit_grid::remove(int id, const cell_span& span) {
    for (int y = span.y0; y <= span.y1; ++y)
        for (int x = span.x0; x <= span.x1; ++x) {
            std::vector<int>& c = cell(x, y);
            // Order within a cell means nothing: the press sorts out what lies on top.
            if (auto it = std::find(c.begin(), c.end(), id); it != c.end()) {
                *it = c.back();
                c.pop_back();
            }
        }
}

const std::vector<int>* hit_grid::at(vec2 p) const {
    if (!on_canvas(p)) return nullptr;
    return &cells_[static_cast<std::size_t>(row_of(p.y) * columns + column_of(p.x))];
}

void hit_grid::clear() {
    for (auto& c : cells_) c.clear();
}

}  // namespace engine::input
