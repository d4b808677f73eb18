#pragma once

#include <string_view>

#include "canvas.h"

namespace asset_gen {

// A tiny rounded stroke font for the few characters pictures carry ("x2", "+5", "i", "?").
// Supported: digits, 'x', '+', '%', 'i', '?', '!'. Others are skipped.
Shape text_shape(std::string_view text, Vec2 centre, float height);
void draw_text(Canvas& cv, std::string_view text, Vec2 centre, float height, Color fill, Color outline,
               float outline_width);

}  // namespace asset_gen
