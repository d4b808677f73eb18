// Pieces of the runner and tower courses.
#include <cmath>
#include <vector>

#include "minigame_art.h"
#include "palette.h"

namespace asset_gen {

namespace {

// Outline width in design units. It does not grow with the piece, unlike the widths line_for gives
// the icons.
constexpr float line = 6.f;
constexpr Color dirt = rgb(186, 120, 78);
constexpr Color grass = rgb(110, 206, 86);
constexpr Color stone = rgb(170, 170, 196);

// Grass edge with rounded tufts hanging over the top of a piece.
Shape grass_cap(float x0, float x1, float y, float depth) {
    // The tufts have radius 10 and stand 20 apart, so neighbours just touch and hang 10 below y.
    // The last one is dropped when its centre would come within 4 of x1.
    std::vector<Shape> parts{rect({x0, y - depth}, {x1, y})};
    for (float x = x0 + 10.f; x < x1 - 4.f; x += 20.f) {
        parts.push_back(circle({x, y}, 10));
    }
    return unite(parts);
}

// Lays mortar lines over a shape and clips them to it. Both brick sizes must be above zero, since
// they are the loop steps and the loops would not end otherwise.
void stone_lines(Canvas& cv, const Shape& on, float x0, float x1, float y0, float y1, float brick_w,
                 float brick_h) {
    const Color mortar = with_alpha(darken(stone, 0.5f), 0.5f);
    int row = 0;
    for (float y = y0 + brick_h; y < y1; y += brick_h, ++row) {
        cv.fill_clipped(rect({x0, y - 1.5f}, {x1, y + 1.5f}), mortar, on);
    }
    row = 0;
    for (float y = y0; y < y1; y += brick_h, ++row) {
        // Odd rows move by half a brick so the joints do not line up. On the wall, with x0 7 and
        // bricks 30 wide, even rows have a joint at 37 and odd rows at 52.
        const float shift = (row % 2 == 0) ? 0.f : brick_w * 0.5f;
        for (float x = x0 + shift + brick_w; x < x1; x += brick_w) {
            cv.fill_clipped(rect({x - 1.5f, y}, {x + 1.5f, y + brick_h}), mortar, on);
        }
    }
}

}  // namespace

void paint_platform(Canvas& cv, float w, float h, Platform_style style) {
    // Leaves 7 units free on every side for the outline. Width and height must both exceed 14, or
    // the half sizes below turn negative.
    const float inset = line + 1.f;
    const Vec2 c{w * 0.5f, h * 0.5f};
    const Vec2 half{w * 0.5f - inset, h * 0.5f - inset};
    // A thin piece cannot hold a radius of 16: at height 40 the half height is 13, so the corner
    // becomes 13.
    const float corner = std::min(16.f, half.y);
    switch (style) {
        case Platform_style::grass: {
            const Shape body = rounded_rect(c, half, corner);
            cv.draw(body, linear_gradient({0, inset}, lighten(dirt, 0.1f), {0, h}, darken(dirt, 0.15f)),
                    palette::outline, line);
            for (float x = 24.f; x < w - 16.f; x += 38.f) {
                cv.fill_clipped(circle({x, h * 0.68f}, 4), with_alpha(darken(dirt, 0.3f), 0.6f), body);
            }
            // A depth of h takes the grass far above the piece, and the intersection trims it to
            // the body's rounded top.
            const Shape top = intersect(grass_cap(0, w, inset + h * 0.28f, h), offset(body, 0.f));
            // The grown copy must be filled first; the green on top of it leaves a dark rim of 3
            // along the tufts.
            cv.fill(offset(top, 3.f), palette::outline);
            cv.fill(top, linear_gradient({0, inset}, lighten(grass, 0.2f), {0, inset + h * 0.3f}, grass));
            break;
        }
        case Platform_style::stone:
        case Platform_style::crumbling: {
            const Shape body = rounded_rect(c, half, corner * 0.6f);
            cv.draw(body, linear_gradient({0, inset}, lighten(stone, 0.2f), {0, h}, darken(stone, 0.1f)),
                    palette::outline, line);
            // Aims at two rows but keeps them at least 12 high. Height 64 gives (64 - 14) / 2 = 25
            // and one line at 32; height 30 would give 8, so 12 is used, with one line at 19.
            stone_lines(cv, body, inset, w - inset, inset, h - inset, 48,
                        std::max(12.f, (h - 2 * inset) * 0.5f));
            // Crumbling is the stone piece plus two cracks, placed by fractions of w and h so they
            // stretch with it.
            if (style == Platform_style::crumbling) {
                const Shape crack = polyline({{w * 0.42f, inset},
                                              {w * 0.47f, h * 0.4f},
                                              {w * 0.4f, h * 0.62f},
                                              {w * 0.46f, h - inset}},
                                             3.5f);
                cv.fill_clipped(crack, palette::outline, body);
                const Shape crack2 =
                    polyline({{w * 0.72f, inset}, {w * 0.76f, h * 0.5f}, {w * 0.84f, h * 0.7f}}, 3.f);
                cv.fill_clipped(crack2, palette::outline, body);
            }
            break;
        }
        case Platform_style::broken: {
            // The halves are centred 0.24w either side of the middle and reach 0.2w each way,
            // which leaves a gap of about 0.08w. They tilt in opposite directions.
            for (const float side : {-1.f, 1.f}) {
                const Vec2 pc{c.x + side * w * 0.24f, c.y + 4.f};
                const Shape piece = rotate_about(rounded_rect(pc, {w * 0.2f, half.y * 0.9f}, corner * 0.5f),
                                                 pc, side * radians(10));
                cv.draw(piece,
                        linear_gradient({0, inset}, lighten(stone, 0.1f), {0, h}, darken(stone, 0.15f)),
                        palette::outline, line);
            }
            // Rubble fills the gap at 0.40w, 0.46w, 0.52w and 0.58w, at two alternating heights.
            // Passing k as the last argument turns each stone differently.
            for (int k = 0; k < 4; ++k) {
                const Vec2 p{w * (0.4f + 0.06f * static_cast<float>(k)),
                             h * (0.72f + 0.05f * static_cast<float>(k % 2))};
                cv.draw(regular_polygon(p, 5, 5, static_cast<float>(k)), stone, palette::outline, 3.f);
            }
            break;
        }
        case Platform_style::blinking: {
            const Color magic = rgb(170, 120, 255);
            const Shape body = rounded_rect(c, half, corner);
            // The glow goes under the body, so only its outer rim is seen.
            cv.fill(offset(body, 8.f), with_alpha(magic, 0.25f));
            cv.draw(body, linear_gradient({0, inset}, lighten(magic, 0.45f), {0, h}, magic), palette::outline,
                    line);
            for (float x = 20.f; x < w - 10.f; x += 30.f) {
                cv.fill_clipped(offset(star({x, c.y}, 4, 7, 2.5f, 0.f), 0.5f),
                                with_alpha(palette::white, 0.8f), body);
            }
            cv.fill_clipped(rect({0, inset}, {w, inset + 6}), with_alpha(palette::white, 0.5f), body);
            break;
        }
    }
}

void paint_ground(Canvas& cv) {
    // Everything repeats every 256 pixels sideways, and edge pieces are drawn twice, so the
    // strip tiles without a seam.
    constexpr float w = 256.f;
    // The body runs 20 past the frame on both sides, so its side edges never show in the strip.
    const Shape body = rect({-20, 30}, {w + 20, 128});
    cv.fill(body, linear_gradient({0, 30}, lighten(dirt, 0.1f), {0, 128}, darken(dirt, 0.2f)));
    for (int i = 0; i < 6; ++i) {
        // The remainder scatters the heights without random numbers, so they repeat on every run:
        // i = 1 gives 70 + 37 = 107, and i = 2 gives 70 + 74 % 40 = 104.
        const Vec2 p{static_cast<float>(i) * 44.f + 20.f, 70.f + static_cast<float>((i * 37) % 40)};
        for (const float dx : {-w, 0.f, w}) {
            cv.fill(ellipse(p + Vec2{dx, 0}, {9, 6}), with_alpha(darken(dirt, 0.35f), 0.6f));
        }
    }
    std::vector<Shape> tufts{rect({-20, 16}, {w + 20, 40})};
    // The end is inclusive, so half a tuft at 0 meets the other half at 256. The step must divide
    // 256 evenly to keep that match.
    for (float x = 0.f; x <= w; x += 32.f) {
        tufts.push_back(circle({x, 40}, 12));
    }
    const Shape top = unite(tufts);
    cv.fill(offset(top, 3.f), palette::outline);
    cv.fill(top, linear_gradient({0, 16}, lighten(grass, 0.2f), {0, 52}, grass));
    cv.fill(rect({-20, 13}, {w + 20, 16}), palette::outline);
}

void paint_wall(Canvas& cv) {
    const Shape body = rounded_rect({32, 128}, {25, 121}, 8);
    cv.draw(body, linear_gradient({7, 0}, lighten(stone, 0.2f), {57, 0}, darken(stone, 0.1f)),
            palette::outline, line);
    // The bounds repeat the body's own edges, 32 - 25 = 7 to 57 and 128 - 121 = 7 to 249; change
    // them with it.
    stone_lines(cv, body, 7, 57, 7, 249, 30, 26);
}

void paint_spikes(Canvas& cv) {
    const Color metal = rgb(200, 206, 226);
    for (int k = 0; k < 4; ++k) {
        const float x = 16.f + static_cast<float>(k) * 32.f;
        const Shape spike = offset(triangle({x, 8}, {x - 13, 52}, {x + 13, 52}), 2);
        cv.draw(spike, linear_gradient({x - 13, 0}, lighten(metal, 0.4f), {x + 13, 0}, darken(metal, 0.15f)),
                palette::outline, 5.f);
    }
    // The base comes last and spans 48 to 60, covering the feet of the spikes at 52.
    cv.draw(rounded_rect({64, 54}, {58, 6}, 4), rgb(120, 110, 150), palette::outline, 5.f);
}

void paint_pillar(Canvas& cv) {
    const Color candy = rgb(120, 200, 140);
    const Shape shaft = rounded_rect({48, 170}, {30, 144}, 10);
    cv.draw(shaft, linear_gradient({18, 0}, lighten(candy, 0.3f), {78, 0}, darken(candy, 0.15f)),
            palette::outline, line);
    for (float y = 40.f; y < 320.f; y += 36.f) {
        // Each stripe is 96 long and still spans about 90 across after the tilt, more than the
        // shaft's 60, so its ends fall outside the clip.
        cv.fill_clipped(rotate_about(rect({0, y}, {96, y + 12}), {48, y + 6}, radians(-20)),
                        with_alpha(palette::white, 0.35f), shaft);
    }
    const Shape cap = rounded_rect({48, 28}, {40, 20}, 10);
    // The cap covers 8 to 48 and must follow the shaft, whose top edge at 26 it hides.
    cv.draw(cap, linear_gradient({8, 0}, lighten(candy, 0.35f), {88, 0}, darken(candy, 0.1f)),
            palette::outline, line);
    cv.fill_clipped(rect({12, 14}, {84, 20}), with_alpha(palette::white, 0.5f), cap);
}

void paint_flag(Canvas& cv, int kind) {
    cv.draw(capsule({36, 30}, {36, 178}, 5), rgb(230, 226, 240), palette::outline, 5.f);
    cv.draw(ellipse({36, 180}, {24, 8}), rgb(120, 110, 150), palette::outline, 4.f);
    cv.draw(circle({36, 24}, 9), palette::gold, palette::outline, 4.f);
    std::vector<Vec2> edge;
    // One full wave across the cloth: at t = 0.25 the point is x = 61, y = 46.
    for (int k = 0; k <= 16; ++k) {
        const float t = static_cast<float>(k) / 16.f;
        edge.push_back({42.f + t * 76.f, 38.f + 8.f * std::sin(t * 2.f * pi)});
    }
    std::vector<Vec2> pts = edge;
    // The lower edge is walked backwards so that the points form one ring; going forwards again
    // would make the polygon cross itself.
    for (int k = 16; k >= 0; --k) {
        const float t = static_cast<float>(k) / 16.f;
        pts.push_back({42.f + t * 76.f, 96.f + 8.f * std::sin(t * 2.f * pi)});
    }
    const Shape cloth = offset(polygon(pts), 2);
    if (kind == 2) {
        cv.draw(cloth, palette::white, palette::outline, 5.f);
        cv.fill_clipped(
            cloth,
            [](Vec2 p) {
                // The floor matters because the cloth's offset reaches left of 42. At x = 41 it
                // gives column -1, while a bare cast would give 0 and widen the first column.
                const int cx = static_cast<int>(std::floor((p.x - 42.f) / 15.f));
                // Taking the wave off y makes the squares bend with the cloth. At (61, 50) the
                // column is 1 and the row is floor((50 - 36 - 8) / 15) = 0, an odd sum, so the
                // point is white.
                const int cy = static_cast<int>(
                    std::floor((p.y - 36.f - 8.f * std::sin((p.x - 42.f) / 76.f * 2.f * pi)) / 15.f));
                return ((cx + cy) & 1) == 0 ? palette::outline : palette::white;
            },
            cloth);
    } else {
        // Any kind other than 1 or 2 ends up here as the lilac flag.
        const Color col = kind == 1 ? palette::green : palette::lilac;
        cv.draw(cloth, linear_gradient({42, 0}, lighten(col, 0.2f), {118, 0}, col), palette::outline, 5.f);
        cv.fill_clipped(offset(star({78, 68}, 5, 16, 7, -pi / 2), 1),
                        kind == 1 ? palette::gold : palette::lilac_light, cloth);
    }
}

}  // namespace asset_gen
