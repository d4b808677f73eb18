#include "platform/engine/ui/layout.h"

namespace engine::ui {

rect canvas_rect(const game_object& object) {
    const rect parent = (object.parent() && object.parent()->is_interface)
                            ? canvas_rect(*object.parent())
                            : rect{0, 0, canvas_width, canvas_height};
    const rect_layout& l = object.layout;
    const float ax0 = parent.x + l.anchor_min.x * parent.w, ay0 = parent.y + l.anchor_min.y * parent.h;
    const float ax1 = parent.x + l.anchor_max.x * parent.w, ay1 = parent.y + l.anchor_max.y * parent.h;
    const float w = (ax1 - ax0) + l.size.x, h = (ay1 - ay0) + l.size.y;
    // The anchor reference point sits at the pivot's fraction of the anchor span.
    const float rx = ax0 + (ax1 - ax0) * l.pivot.x, ry = ay0 + (ay1 - ay0) * l.pivot.y;
    return rect{rx + l.position.x - l.pivot.x * w, ry + l.position.y - l.pivot.y * h, w, h};
}

void stretch(game_object& object, float left, float top, float right, float bottom) {
    object.is_interface = true;
    object.layout.anchor_min = {0, 0};
    object.layout.anchor_max = {1, 1};
    object.layout.pivot = {0, 0};
    object.layout.position = {left, top};
    object.layout.size = {-(left + right), -(top + bottom)};
}

void place(game_object& object, vec2 anchor, vec2 position, vec2 size) {
    object.is_interface = true;
    object.layout.anchor_min = object.layout.anchor_max = anchor;
    object.layout.pivot = {0.5f, 0.5f};
    object.layout.position = position;
    object.layout.size = size;
}

void band(game_object& object, float top, float height, float side_margin) {
    object.is_interface = true;
    object.layout.anchor_min = {0, 0};
    object.layout.anchor_max = {1, 0};
    object.layout.pivot = {0, 0};
    object.layout.position = {side_margin, top};
    object.layout.size = {-2 * side_margin, height};
}

}  // namespace engine::ui
