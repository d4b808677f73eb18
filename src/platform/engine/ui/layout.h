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

// Fills the parent, with optional margins (left, top, right, bottom).
void stretch(game_object& object, float left = 0, float top = 0, float right = 0, float bottom = 0);
// A fixed size at an anchor point of the parent (0.5,0.5 the centre), offset by position.
void place(game_object& object, vec2 anchor, vec2 position, vec2 size);
// Spans the parent's width at a given top offset and height.
void band(game_object& object, float top, float height, float side_margin = 0);

}  // namespace engine::ui
