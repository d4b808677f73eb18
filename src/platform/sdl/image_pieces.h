#pragma once
// How a picture is cut to fill a rectangle: nine-slice, tiling by a uv rectangle, partial fills and
// keeping the aspect. Plain geometry, so it is tested without a renderer.
#include <vector>

#include "platform/engine/math.h"

namespace platform {

// Source pixels of a picture, and the rectangle they cover.
struct image_piece {
    int sx = 0, sy = 0, sw = 0, sh = 0;
    engine::rect dst;
};

// Nine pieces: the corners keep their size (one canvas unit per border pixel, shrunk evenly when the
// rectangle is smaller than two borders), the edges stretch along, the middle both ways. Empty pieces
// are left out.
std::vector<image_piece> nine_slice(int width, int height, const int border[4], const engine::rect& dst);

// The uv rectangle (in whole pictures, v counted from the top) laid over dst: a uv wider than 1 repeats
// the picture, an offset scrolls it.
std::vector<image_piece> tiled(int width, int height, const engine::rect& uv, const engine::rect& dst);

// A horizontal fill shows the left part, a vertical one the bottom part.
image_piece filled_horizontal(int width, int height, const engine::rect& dst, float amount);
image_piece filled_vertical(int width, int height, const engine::rect& dst, float amount);

// The outline of a radial fill of dst, from the top clockwise: the centre first, then the rim points
// of the fan in order. Fewer than three points for an empty fill.
std::vector<engine::vec2> radial_fan(const engine::rect& dst, float amount);

// The largest rectangle of the picture's aspect, centred in dst.
engine::rect fit_aspect(const engine::rect& dst, int width, int height);

}  // namespace platform
