/*
 * Places children in centred rows by sibling index, then sets the object's own height to fit them.
 */
#include "platform/engine/ui/grid_layout.h"

#include "platform/engine/game_object.h"

namespace engine::ui {

void grid_layout::arrange() {
    game_object& self = object();
    const auto& children = self.children();
    const int cols = columns > 0 ? columns : 1;
    // Three cells of 320 with gaps of 16 make 992, so the column centres fall at -336, 0 and 336.
    const float row_width = static_cast<float>(cols) * cell.x + static_cast<float>(cols - 1) * spacing.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        rect_layout& l = children[i]->layout;
        const int col = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        l.anchor_min = l.anchor_max = {0.5f, 0};
        l.pivot = {0.5f, 0.5f};
        l.size = cell;
        l.position = {-row_width / 2 + cell.x / 2 + static_cast<float>(col) * (cell.x + spacing.x),
                      top_padding + cell.y / 2 + static_cast<float>(row) * (cell.y + spacing.y)};
    }
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
    self.layout.size.y = top_padding + bottom_padding + static_cast<float>(rows) * cell.y +
                         static_cast<float>(rows > 0 ? rows - 1 : 0) * spacing.y;
}

}  // namespace engine::ui
