/*
 * Paints five chest pictures, 256 by 256, and hands them to the sink under numbered names. The
 * kind number picks a row of colours and switches from a table, and a single painting routine
 * reads that row, so the chests share their geometry and differ in colours and extras. Painting
 * runs from back to front: glow, ground shadow, body, lid, rim, lock, sparkles. Later shapes cover
 * earlier ones, so the order of the calls is part of the picture.
 */
#include "chests.h"

#include <array>
#include <string>

#include "creature_parts.h"
#include "palette.h"

namespace asset_gen {

namespace {

constexpr float line = 6.f;

struct Chest_look {
    Color wood;
    Color metal;  // straps and rims; alpha 0 for none
    Color gem;    // alpha 0 for none
    bool planks;
    bool studs;
    bool glow;
    bool ornament;
};

// kind must stay within 0 to 4, because operator[] on std::array does not check its range.
Chest_look look_of(int kind) {
    static const std::array<Chest_look, 5> looks = {{
        {rgb(196, 132, 76), rgb(0, 0, 0, 0.f), rgb(0, 0, 0, 0.f), true, false, false, false},
        {rgb(180, 112, 64), rgb(160, 166, 186), rgb(0, 0, 0, 0.f), true, true, false, false},
        {rgb(70, 130, 220), rgb(220, 226, 240), rgb(90, 230, 255), false, true, false, false},
        {rgb(150, 80, 210), palette::gold, rgb(255, 90, 160), false, true, true, false},
        {rgb(255, 200, 60), rgb(255, 240, 170), rgb(240, 50, 80), false, true, true, true},
    }};
    return looks[static_cast<std::size_t>(kind)];
}

// Draws two vertical straps clipped to the given shape, so one routine serves body and lid. The y
// range may overshoot the shape: the body spans 138 to 230 but is called with 130 to 240, and
// clipping trims the rest.
void straps(Canvas& cv, const Shape& on, const Chest_look& k, float y0, float y1) {
    if (k.metal.a <= 0.f) {
        return;
    }
    for (const float x : {76.f, 180.f}) {
        const Shape strap = rect({x - 11, y0}, {x + 11, y1});
        // The strap grown by 3 goes down first in the outline colour; the strap painted over it
        // leaves a border 3 units wide.
        cv.fill_clipped(offset(strap, 3.f), palette::outline, on);
        cv.fill_clipped(
            strap, linear_gradient({x - 11, 0}, lighten(k.metal, 0.3f), {x + 11, 0}, darken(k.metal, 0.1f)),
            on);
        if (k.studs) {
            // Studs start 12 below y0 and stop 6 short of y1. For the body that gives y 142, 164,
            // 186, 208 and 230. For the lid the first lands at 52, above the dome, and is clipped
            // away.
            for (float y = y0 + 12; y < y1 - 6; y += 22) {
                cv.fill_clipped(circle({x, y}, 3.5f), lighten(k.metal, 0.6f), on);
            }
        }
    }
}

Canvas chest(int kind) {
    const Chest_look k = look_of(kind);
    Canvas cv(256, 256);
    const Vec2 c{128, 136};
    if (k.glow) {
        cv.fill(circle(c, 118),
                radial_gradient(c, 118, with_alpha(kind == 4 ? palette::gold : rgb(220, 150, 255), 0.8f),
                                rgb(255, 255, 255, 0.f)));
        if (kind == 4) {
            for (int i = 0; i < 14; ++i) {
                // Fourteen rays stand about 0.45 radians apart and are 0.2 wide, which leaves gaps
                // between them. They reach out to 170 and the circle of radius 120 cuts them to a
                // round edge.
                const float a = 2.f * pi * static_cast<float>(i) / 14.f;
                cv.fill_clipped(triangle(c, polar(c, 170, a - 0.1f), polar(c, 170, a + 0.1f)),
                                rgb(255, 240, 160, 0.4f), circle(c, 120));
            }
        }
    }
    cv.fill(ellipse({128, 232}, {96, 10}), palette::shadow);

    const Shape body = rounded_rect({128, 184}, {96, 46}, 14);
    // Cutting the ellipse at y 128 leaves a dome, and the band from 116 to 140 blends over the
    // flat cut.
    const Shape lid = smooth_unite(intersect(ellipse({128, 128}, {100, 62}), rect({0, 0}, {256, 128})),
                                   rounded_rect({128, 128}, {100, 12}, 8), 4);
    const Paint wood_paint =
        linear_gradient({0, 138}, lighten(k.wood, 0.15f), {0, 230}, darken(k.wood, 0.12f));
    cv.draw(body, wood_paint, palette::outline, line);
    if (k.planks) {
        for (const float y : {172.f, 200.f}) {
            cv.fill_clipped(rect({0, y - 1.5f}, {256, y + 1.5f}), with_alpha(darken(k.wood, 0.45f), 0.7f),
                            body);
        }
    }
    // Straps follow the planks so that metal covers the seams. The lid comes after both and hides
    // the top edge of the body.
    straps(cv, body, k, 130, 240);
    cv.draw(lid, linear_gradient({0, 64}, lighten(k.wood, 0.3f), {0, 140}, k.wood), palette::outline, line);
    if (k.planks) {
        for (const float y : {88.f, 112.f}) {
            cv.fill_clipped(rect({0, y - 1.5f}, {256, y + 1.5f}), with_alpha(darken(k.wood, 0.45f), 0.7f),
                            lid);
        }
    }
    straps(cv, lid, k, 40, 140);
    // The rim where lid meets body.
    const Color rim_colour = k.metal.a > 0.f ? k.metal : darken(k.wood, 0.2f);
    cv.draw(rounded_rect({128, 140}, {102, 9}, 6),
            linear_gradient({0, 131}, lighten(rim_colour, 0.3f), {0, 149}, rim_colour), palette::outline,
            line * 0.8f);
    cv.fill_clipped(rotate_about(ellipse({84, 84}, {26, 9}), {84, 84}, radians(-14)), palette::shine, lid);

    // Lock plate.
    const Color plate = k.metal.a > 0.f ? k.metal : rgb(150, 96, 56);
    cv.draw(rounded_rect({128, 156}, {20, 24}, 8),
            linear_gradient({0, 132}, lighten(plate, 0.3f), {0, 180}, plate), palette::outline, line * 0.8f);
    // A visible gem replaces the keyhole and brings two smaller side gems, 88 units either side of
    // the centre at x 128.
    if (k.gem.a > 0.f) {
        const Shape g = offset(regular_polygon({128, 152}, 4, 11, -pi / 2), 2);
        cv.draw(g, k.gem, palette::outline, 3.f);
        cv.fill_clipped(circle({125, 148}, 4), palette::shine, g);
        for (const float x : {40.f, 216.f}) {
            const Shape side = circle({x, 184}, 8);
            cv.draw(side, k.gem, palette::outline, 3.f);
            cv.fill(circle({x - 2, 181}, 2.5f), palette::shine);
        }
    } else {
        cv.fill(unite(circle({128, 152}, 5), capsule({128, 152}, {128, 166}, 3)), palette::outline);
    }
    // Ornament is tested before glow because kind 4 sets both; kind 3 only glows and gets the
    // smaller set of sparkles.
    if (k.ornament) {
        const Vec2 top{128, 62};
        cv.draw(offset(star(top, 5, 24, 11, -pi / 2), 2),
                linear_gradient(top - Vec2{0, 24}, palette::white, top + Vec2{0, 20}, palette::gold),
                palette::outline, 5.f);
        paint_twinkle(cv, {38, 80}, 14, palette::white);
        paint_twinkle(cv, {222, 96}, 11, palette::white);
        paint_twinkle(cv, {214, 212}, 9, palette::gold);
    } else if (k.glow) {
        paint_twinkle(cv, {222, 86}, 10, palette::white);
        paint_twinkle(cv, {36, 110}, 8, palette::white);
    }
    return cv;
}

}  // namespace

// The loop bound has to match the number of rows in the look table.
void make_chests(Asset_sink& sink) {
    for (int kind = 0; kind < 5; ++kind) {
        sink.image("Chest/Chest_" + std::to_string(kind), chest(kind));
    }
}

}  // namespace asset_gen
