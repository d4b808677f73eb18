/*
 * Draws 64 badge icons of 128 by 128 pixels and hands them to the sink. One number fixes the whole
 * picture: its remainder by 8 picks the outline, its quotient the emblem, and both together the
 * colour. The body comes first, then two highlights clipped to it, then the emblem on top. The
 * emblem painters defined here take their offsets and line width from a centre and a size s, so a
 * drawing scales as a whole.
 */
#include "badges.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "icons.h"
#include "palette.h"

namespace asset_gen {

namespace {

constexpr int badge_count = 64;
constexpr Vec2 mid{64, 64};

Shape badge_shape(int kind) {
    switch (kind) {
        case 0:
            return circle(mid, 56);
        case 1: {
            // Shield: flat top, pointed bottom.
            return offset(polygon({{18, 16}, {110, 16}, {108, 70}, {64, 116}, {20, 70}}), 6);
        }
        case 2:
            return offset(regular_polygon(mid, 6, 54, -pi / 2), 4);
        case 3: {
            Shape s = circle(mid, 46);
            for (int i = 0; i < 12; ++i) {
                // Neighbouring circles sit 30 degrees apart, about 23.8 from centre to centre.
                // With a diameter of 24 they just meet and form an even scalloped rim.
                s = unite(s, circle(polar(mid, 46, 2.f * pi * static_cast<float>(i) / 12.f), 12));
            }
            return s;
        }
        case 4:
            return rounded_rect(mid, {54, 54}, 20);
        case 5:
            return offset(regular_polygon(mid, 4, 56, -pi / 2), 6);
        case 6:
            return offset(regular_polygon(mid, 8, 54, pi / 8), 4);
        default:
            return offset(star(mid, 6, 60, 44, -pi / 2), 5);
    }
}

void emblem_paw(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    std::vector<Shape> parts{ellipse(c + Vec2{0, s * 0.32f}, {s * 0.42f, s * 0.34f})};
    const std::array<Vec2, 4> toes = {Vec2{-0.56f, -0.12f}, Vec2{-0.22f, -0.5f}, Vec2{0.22f, -0.5f},
                                      Vec2{0.56f, -0.12f}};
    for (const Vec2 t : toes) {
        parts.push_back(ellipse(c + t * s, {s * 0.17f, s * 0.21f}));
    }
    // Pad and toes are joined before drawing, so one outline runs around the union and no line
    // crosses an overlap.
    cv.draw(unite(parts), palette::white, palette::outline, w);
}

void emblem_moon(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    // The smaller circle cuts away the upper right, leaving a crescent that opens towards it. The
    // little star goes to the lower right.
    const Shape moon = subtract(circle(c + Vec2{-s * 0.1f, 0}, s * 0.72f),
                                circle(c + Vec2{s * 0.26f, -s * 0.22f}, s * 0.6f));
    cv.draw(moon, palette::white, palette::outline, w);
    cv.draw(offset(star(c + Vec2{s * 0.46f, s * 0.36f}, 4, s * 0.26f, s * 0.09f, 0.f), 1.f), palette::white,
            palette::outline, w * 0.7f);
}

void emblem_flame(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Shape outer = smooth_unite(
        round_cone(c + Vec2{0, s * 0.32f}, c + Vec2{s * 0.08f, -s * 0.86f}, s * 0.52f, s * 0.04f),
        round_cone(c + Vec2{-s * 0.2f, s * 0.3f}, c + Vec2{-s * 0.5f, -s * 0.3f}, s * 0.34f, s * 0.04f),
        s * 0.1f);
    cv.draw(outer, palette::white, palette::outline, w);
    // The gold core has no outline of its own and must follow the white flame it lies on.
    cv.fill(round_cone(c + Vec2{0, s * 0.42f}, c + Vec2{s * 0.04f, -s * 0.16f}, s * 0.24f, s * 0.03f),
            palette::gold);
}

void emblem_clover(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    std::vector<Shape> leaves;
    for (int i = 0; i < 4; ++i) {
        const float a = pi / 4 + pi / 2 * static_cast<float>(i);
        // The two quarter-pi terms add up to a right angle, so the leaves lie along the axes: i =
        // 0 turns by 90 degrees, i = 3 by a full turn.
        leaves.push_back(rotate_about(heart(c + Vec2{0, -s * 0.36f}, s * 0.32f), c, a + pi / 4));
    }
    leaves.push_back(
        polyline(quad_bezier(c, c + Vec2{s * 0.2f, s * 0.5f}, c + Vec2{s * 0.5f, s * 0.8f}), s * 0.14f));
    cv.draw(unite(leaves), palette::white, palette::outline, w);
}

void emblem(Canvas& cv, int kind, Vec2 c, float s) {
    switch (kind) {
        case 0:
            draw_star_icon(cv, c, s, palette::white);
            break;
        case 1:
            draw_heart_icon(cv, c, s, palette::white);
            break;
        case 2:
            draw_lightning(cv, c, s, palette::white);
            break;
        case 3:
            draw_crown(cv, c, s);
            break;
        case 4:
            emblem_paw(cv, c, s);
            break;
        case 5:
            emblem_moon(cv, c, s);
            break;
        case 6:
            emblem_flame(cv, c, s);
            break;
        default:
            emblem_clover(cv, c, s);
            break;
    }
}

Canvas badge(int n) {
    static const std::array<Color, 8> colours = {
        rgb(240, 80, 80),  rgb(255, 150, 50), rgb(240, 190, 40), rgb(80, 196, 90),
        rgb(40, 190, 190), rgb(60, 130, 240), rgb(150, 90, 230), rgb(250, 110, 180),
    };
    const int shape = n % 8;
    const int symbol = n / 8;
    // Stepping by 3 per emblem shifts the colours from one group to the next. As 3 and 8 share no
    // factor, each outline gets all eight colours over its eight emblems. For n = 9 both parts are
    // 1, which gives entry 4.
    const Color base = colours[static_cast<std::size_t>((shape + symbol * 3) % 8)];
    Canvas cv(128, 128);
    const Shape s = badge_shape(shape);
    cv.draw(s, radial_gradient(mid + Vec2{0, -16}, 80, lighten(base, 0.35f), darken(base, 0.08f)),
            palette::outline, 5.f);
    // A pale line that follows the outline 7 units further in. The clip keeps both highlights off
    // the dark border.
    cv.fill_clipped(onion(offset(s, -7.f), 4.f), with_alpha(palette::white, 0.45f), s);
    cv.fill_clipped(ellipse(mid + Vec2{0, -58}, {70, 30}), with_alpha(palette::white, 0.18f), s);
    // The shield narrows towards its point, so its emblem sits 4 higher. It is also smaller there
    // and on the diamond, shape 5, which has less room near its corners.
    const Vec2 at = shape == 1 ? mid + Vec2{0, -4} : mid;
    emblem(cv, symbol, at, shape == 1 || shape == 5 ? 30.f : 34.f);
    return cv;
}

}  // namespace

void make_badges(Asset_sink& sink) {
    for (int n = 0; n < badge_count; ++n) {
        sink.image("User_badges/Box_icon_" + std::to_string(n), badge(n));
    }
}

}  // namespace asset_gen
