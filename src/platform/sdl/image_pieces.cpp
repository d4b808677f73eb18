/*
 * Works out which source pixels of a picture go to which part of a rectangle, without drawing
 * anything. Slicing, tiling and straight fills give pieces that pair whole source pixels with a
 * float destination, ready to be copied one by one; a radial fill gives points for a triangle fan
 * instead. `fit_aspect` narrows the destination beforehand when the picture must keep its shape.
 * The functions share no state, and y grows downwards throughout.
 */
#include "platform/sdl/image_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

std::vector<image_piece> nine_slice(int width, int height, const int border[4], const engine::rect& dst) {
    // Left and top are served first and right and bottom get what remains, so the cuts never
    // cross: borders of 7 and 7 on a picture 10 wide become 7 and 3.
    const int l = std::clamp(border[0], 0, width), t = std::clamp(border[1], 0, height);
    const int r = std::clamp(border[2], 0, width - l), b = std::clamp(border[3], 0, height - t);
    // Borders wider than the rectangle shrink together, so the corners still meet.
    const float kx = (l + r) > 0 ? std::min(1.0f, dst.w / static_cast<float>(l + r)) : 1.0f;
    // Each axis shrinks by itself. Borders of 12 and 12 over a width of 16 scale by 2/3 to 8 and
    // 8, which leaves the middle column empty.
    const float ky = (t + b) > 0 ? std::min(1.0f, dst.h / static_cast<float>(t + b)) : 1.0f;
    const int sx[4] = {0, l, width - r, width};
    const int sy[4] = {0, t, height - b, height};
    const float dx[4] = {dst.x, dst.x + l * kx, dst.x + dst.w - r * kx, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + t * ky, dst.y + dst.h - b * ky, dst.y + dst.h};
    std::vector<image_piece> pieces;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            image_piece p{sx[i],
                          sy[j],
                          sx[i + 1] - sx[i],
                          sy[j + 1] - sy[j],
                          {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]}};
            // Drops columns and rows without pixels or room, so callers may get fewer than nine
            // pieces.
            if (p.sw > 0 && p.sh > 0 && p.dst.w > 0 && p.dst.h > 0) pieces.push_back(p);
        }
    return pieces;
}

namespace {
// One axis of a tiling: the spans [from, to) of whole-picture cells that the uv range covers.
struct span {
    float u0, u1;  // inside one picture, 0..1
    float d0, d1;  // fraction of the destination
};
// Walks the picture-wide cells from the one holding `start`. A start of 0.75 with length 1.5 gives
// 0.75 to 1, then 0 to 1, then 0 to 0.25, laid over the first 1/6, the next 2/3 and the last 1/6
// of the destination.
std::vector<span> spans(float start, float length) {
    std::vector<span> out;
    if (length <= 0) return out;
    const float end = start + length;
    // Rounding down, not towards zero, keeps a negative start right: -0.25 begins in cell -1, at
    // 0.75 of the picture.
    for (float cell = std::floor(start); cell < end; cell += 1.0f) {
        const float a = std::max(start, cell), b = std::min(end, cell + 1.0f);
        // Float rounding can leave a sliver at a cell's edge, which would become an empty piece.
        if (b - a <= 1e-6f) continue;
        out.push_back({a - cell, b - cell, (a - start) / length, (b - start) / length});
        if (out.size() > 64) break;  // a hostile uv must not ask for millions of pieces
    }
    return out;
}
}  // namespace

std::vector<image_piece> tiled(int width, int height, const engine::rect& uv, const engine::rect& dst) {
    std::vector<image_piece> pieces;
    for (const span& sv : spans(uv.y, uv.h))
        for (const span& su : spans(uv.x, uv.w)) {
            // Only the source is rounded to pixels; the destination keeps its exact fractions, so
            // neighbouring pieces still meet. A span that rounds to no pixels is skipped below.
            const int x0 = static_cast<int>(std::lround(su.u0 * width)),
                      x1 = static_cast<int>(std::lround(su.u1 * width));
            const int y0 = static_cast<int>(std::lround(sv.u0 * height)),
                      y1 = static_cast<int>(std::lround(sv.u1 * height));
            if (x1 <= x0 || y1 <= y0) continue;
            pieces.push_back({x0,
                              y0,
                              x1 - x0,
                              y1 - y0,
                              {dst.x + su.d0 * dst.w, dst.y + sv.d0 * dst.h, (su.d1 - su.d0) * dst.w,
                               (sv.d1 - sv.d0) * dst.h}});
        }
    return pieces;
}

// Source and destination are cut by the same share, so the picture is revealed rather than
// squeezed: 200 pixels at 0.25 show the first 50 over a quarter of the width.
image_piece filled_horizontal(int width, int height, const engine::rect& dst, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    return {
        0, 0, static_cast<int>(std::lround(width * amount)), height, {dst.x, dst.y, dst.w * amount, dst.h}};
}

image_piece filled_vertical(int width, int height, const engine::rect& dst, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    const int shown = static_cast<int>(std::lround(height * amount));
    // With y downwards, the bottom part starts at the hidden rows: 80 high at 0.25 shows 20 rows
    // from row 60, placed three quarters down.
    return {0, height - shown, width, shown, {dst.x, dst.y + dst.h * (1 - amount), dst.w, dst.h * amount}};
}

std::vector<engine::vec2> radial_fan(const engine::rect& dst, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    std::vector<engine::vec2> points;
    if (amount <= 0) return points;
    const engine::vec2 centre{dst.x + dst.w * 0.5f, dst.y + dst.h * 0.5f};
    points.push_back(centre);
    // Rays in the unit square, stretched onto the rectangle: 64 steps put a step on every corner.
    constexpr int steps = 64;
    auto rim = [&](float turn) {
        // A quarter turn back from the x axis is the top, and a growing angle runs clockwise
        // because y points down.
        const float angle = -std::numbers::pi_v<float> / 2 + turn * 2 * std::numbers::pi_v<float>;
        const float cx = std::cos(angle), cy = std::sin(angle);
        // Pushes the circle's point out to the square. An eighth of a turn has both parts at about
        // 0.707, so k is about 1.414 and the point lands on the top right corner. The larger part
        // is never near zero, so the division holds.
        const float k = 1.0f / std::max(std::abs(cx), std::abs(cy));
        return engine::vec2{centre.x + cx * k * dst.w * 0.5f, centre.y + cy * k * dst.h * 0.5f};
    };
    // Whole steps first, then the exact end if it falls between two: 0.3 is 19.2 steps, giving
    // points 0 to 19 and one more at 0.3. A full turn ends on step 64, back at the top, which
    // closes the fan.
    const int whole = static_cast<int>(amount * steps);
    for (int i = 0; i <= whole; ++i) points.push_back(rim(static_cast<float>(i) / steps));
    if (amount * steps - whole > 1e-4f) points.push_back(rim(amount));
    return points;
}

engine::rect fit_aspect(const engine::rect& dst, int width, int height) {
    // An empty picture or rectangle has no aspect to keep and would divide by zero or give nothing
    // useful, so `dst` comes back unchanged.
    if (width <= 0 || height <= 0 || dst.w <= 0 || dst.h <= 0) return dst;
    // The tighter side decides: 400 by 100 in a 200 by 200 square scales by 0.5 to 200 by 50, set
    // 75 down.
    const float k = std::min(dst.w / width, dst.h / height);
    const float w = width * k, h = height * k;
    return {dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
}

}  // namespace platform
