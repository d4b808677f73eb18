#pragma once
// Interface layout on the portrait reference canvas: 1080 x 1920 units, origin at the top left,
// y growing downwards. Anchors are fractions of the parent's rectangle (0,0 its top left).
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace engine::ui {

constexpr float canvas_width = 1080;
constexpr float canvas_height = 1920;

// The object's rectangle in canvas units (its parents' layouts applied, scale ignored).
rect canvas_rect(const game_object& object);
// The same, given the rectangle of its parent (or the canvas), for walks that already know it.
inline rect rect_within(const game_object& object, const rect& parent) {
    const rect_layout& l = object.layout;
    const float ax0 = parent.x + l.anchor_min.x * parent.w, ay0 = parent.y + l.anchor_min.y * parent.h;
    const float ax1 = parent.x + l.anchor_max.x * parent.w, ay1 = parent.y + l.anchor_max.y * parent.h;
    const float w = (ax1 - ax0) + l.size.x, h = (ay1 - ay0) + l.size.y;
    // The anchor reference point sits at the pivot's fraction of the anchor span.
    const float rx = ax0 + (ax1 - ax0) * l.pivot.x, ry = ay0 + (ay1 - ay0) * l.pivot.y;
    return rect{rx + l.position.x - l.pivot.x * w, ry + l.position.y - l.pivot.y * h, w, h};
}

// Fills the parent, with optional margins (left, top, right, bottom).
void stretch(game_object& object, float left = 0, float top = 0, float right = 0, float bottom = 0);
// A fixed size at an anchor point of the parent (0.5,0.5 the centre), offset by position.
void place(game_object& object, vec2 anchor, vec2 position, vec2 size);
// Spans the parent's width at a given top offset and height.
void band(game_object& object, float top, float height, float side_margin = 0);

}  // namespace engine::ui
