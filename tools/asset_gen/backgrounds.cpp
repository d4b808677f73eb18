// Menu backgrounds. They sit behind the interface, so they stay soft: no thick outlines,
// gentle contrast, detail towards the edges.
#include "backgrounds.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "creature_parts.h"
#include "palette.h"
#include "prng.h"

namespace asset_gen {

namespace {

// A 9:16 portrait frame. The makers below leave the canvas view at its default, so one design unit
// is one pixel here.
constexpr int width = 540;
constexpr int height = 960;
constexpr float fw = static_cast<float>(width);
constexpr float fh = static_cast<float>(height);

// Built on the first call and then shared by the makers, since the frame size never changes.
const Shape& full_frame() {
    static const Shape frame = rect({0, 0}, {fw, fh});
    return frame;
}

void vertical_gradient(Canvas& cv, Color top, Color bottom) {
    // Covers the whole canvas, so it has to come before anything else in a picture.
    cv.fill(full_frame(), linear_gradient({0, 0}, top, {0, fh}, bottom));
}

// A rolling hill line: the area below a sum of gentle waves.
Shape hills(float base_y, float amplitude, float wavelength, float phase) {
    // Below the line p.y is larger than y, so the result is negative there, which means inside.
    // The two waves have different periods and phases, which keeps the line from looking like a
    // plain sine.
    return {[=](Vec2 p) {
                const float y = base_y + amplitude * std::sin(p.x / wavelength * 2.f * pi + phase) +
                                amplitude * 0.4f * std::sin(p.x / wavelength * 5.1f + phase * 1.7f);
                // On a slope the vertical gap is longer than the true distance to the line, so it
                // is scaled down a little. The waves add up to at most 1.4 amplitudes, and the box
                // leaves 1.5: hills(560, 40, ...) never rises above 504 and its box starts at 500.
                return (y - p.y) * 0.9f;
            },
            Box{0, base_y - amplitude * 1.5f, fw, fh}};
}

// A wide pill with three puffs melted into it. The pill reaches 0.57 s below c and the lowest puff
// only 0.48 s, so the underside stays flat.
Shape cloud(Vec2 c, float s) {
    Shape body = rounded_rect(c + Vec2{0, s * 0.25f}, {s * 1.1f, s * 0.32f}, s * 0.32f);
    body = smooth_unite(body, circle(c + Vec2{-s * 0.45f, 0}, s * 0.45f), s * 0.1f);
    body = smooth_unite(body, circle(c + Vec2{s * 0.2f, -s * 0.18f}, s * 0.6f), s * 0.1f);
    body = smooth_unite(body, circle(c + Vec2{s * 0.75f, s * 0.1f}, s * 0.38f), s * 0.1f);
    return body;
}

void soft_cloud(Canvas& cv, Vec2 c, float s, Color colour) {
    const Shape cl = cloud(c, s);
    // The shadow is the same cloud moved down by 0.12 s. It goes first, so that the cloud covers
    // all but its lower rim.
    cv.fill(translate(cl, {0, s * 0.12f}), with_alpha(darken(colour, 0.25f), 0.25f));
    cv.fill(cl, colour);
}

void twinkles(Canvas& cv, Prng& rng, int count, float y_max, Color colour) {
    for (int i = 0; i < count; ++i) {
        // Values in braces are evaluated from left to right, so x is always drawn before y. The
        // pictures depend on the order of draws: one more or one fewer shifts everything after it.
        const Vec2 p{rng.uniform(10.f, fw - 10.f), rng.uniform(10.f, y_max)};
        const float r = rng.uniform(3.f, 9.f);
        // About three in ten become twinkles of size 4.8 to 14.4, the rest dots of radius 1.35 to
        // 4.05. Only the dots draw an extra number for their opacity.
        if (rng.chance(0.3f)) {
            paint_twinkle(cv, p, r * 1.6f, colour);
        } else {
            cv.fill(circle(p, r * 0.45f), with_alpha(colour, rng.uniform(0.5f, 1.f)));
        }
    }
}

Canvas sunset_hills() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(255, 176, 110), rgb(200, 120, 190));
    cv.fill(circle({380, 420}, 120),
            radial_gradient({380, 420}, 120, rgb(255, 240, 170), rgb(255, 200, 110)));
    // The glow is larger than the sun and lies over it, so it tints the disc as well. The hills
    // follow from back to front, and the first one hides the glow's lower edge.
    cv.fill(circle({380, 420}, 170), with_alpha(rgb(255, 230, 170), 0.25f));
    cv.fill(hills(560, 40, 420, 0.5f), rgb(236, 130, 150));
    cv.fill(hills(660, 50, 360, 2.2f), rgb(190, 100, 160));
    cv.fill(hills(780, 40, 300, 4.0f), rgb(140, 80, 150));
    cv.fill(hills(880, 30, 260, 1.3f), rgb(104, 62, 128));
    return cv;
}

Canvas starry_night() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(28, 30, 84), rgb(96, 70, 150));
    Prng rng(5);
    // Star centres stop at 760, while the back hill never rises above 798, so none of them is lost
    // behind the hills.
    twinkles(cv, rng, 90, 760, rgb(255, 246, 200));
    // The second circle bites the upper right out of the first and leaves a crescent. The faint
    // halo below is centred on the full disc, not on the crescent.
    const Shape moon = subtract(circle({150, 220}, 70), circle({185, 195}, 62));
    cv.fill(circle({150, 220}, 110), with_alpha(rgb(255, 250, 210), 0.12f));
    cv.fill(moon, rgb(255, 244, 190));
    cv.fill(hills(840, 30, 380, 1.f), rgb(50, 40, 100));
    cv.fill(hills(900, 24, 300, 3.f), rgb(34, 28, 74));
    return cv;
}

Canvas underwater() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(90, 210, 230), rgb(30, 80, 160));
    for (int i = 0; i < 5; ++i) {
        const float x = 40.f + static_cast<float>(i) * 120.f;
        // Each light shaft leans to the left and widens from 50 at the surface to 90 at its end,
        // four fifths of the way down.
        cv.fill(polygon({{x, 0}, {x + 50, 0}, {x - 80, fh * 0.8f}, {x - 170, fh * 0.8f}}),
                with_alpha(palette::white, 0.08f));
    }
    Prng rng(6);
    for (int i = 0; i < 7; ++i) {
        const float x = rng.uniform(20.f, fw - 20.f);
        const float h = rng.uniform(140.f, 300.f);
        std::vector<Vec2> pts;
        for (int k = 0; k <= 10; ++k) {
            const float t = static_cast<float>(k) / 10.f;
            // The stem grows from the bottom edge at t = 0 up to height h. Adding i to the phase
            // makes neighbouring plants sway differently.
            pts.push_back({x + 14.f * std::sin(t * 7.f + static_cast<float>(i)), fh - t * h});
        }
        cv.fill(tapered_polyline(pts, 26, 8), with_alpha(rgb(60, 170, 110), 0.9f));
    }
    // The sand comes after the weeds to bury their roots, which start at the bottom edge, and
    // before the bubbles, which may float in front of it.
    cv.fill(hills(910, 16, 200, 0.7f), rgb(240, 214, 150));
    for (int i = 0; i < 40; ++i) {
        const Vec2 p{rng.uniform(10.f, fw - 10.f), rng.uniform(20.f, fh - 80.f)};
        const float r = rng.uniform(5.f, 22.f);
        // The ring is 0.18 r wide but never under 2, so small bubbles stay visible: r = 5 would
        // give 0.9 and gets 2, r = 20 gives 3.6.
        cv.fill(onion(circle(p, r), std::max(2.f, r * 0.18f)), with_alpha(palette::white, 0.5f));
        cv.fill(circle(p + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.2f), with_alpha(palette::white, 0.6f));
    }
    return cv;
}

Canvas candy_stripes() {
    Canvas cv(width, height);
    const Color a = rgb(255, 182, 210);
    const Color b = rgb(255, 226, 236);
    cv.fill(full_frame(), [a, b](Vec2 p) {
        // A stripe pair repeats every 70 units of u, and the 0.6 on y sets the slant. Only the
        // fraction f matters for the colour.
        const float u = (p.x + p.y * 0.6f) / 70.f;
        const float f = u - std::floor(u);
        // The first step goes from a to b around f = 0.5, the second returns to a just before f
        // reaches 1, so the pattern wraps without a jump. At p = (35, 0) f is 0.5 and the colours
        // mix evenly; at (56, 0) f is 0.8 and the result is pure b.
        return mix(a, b, smoothstep(0.46f, 0.54f, f) - smoothstep(0.96f, 1.0f, f));
    });
    Prng rng(7);
    const std::vector<Color> sprinkles = {rgb(120, 200, 255), rgb(255, 240, 120), rgb(150, 230, 150),
                                          palette::white};
    for (int i = 0; i < 70; ++i) {
        const Vec2 p{rng.uniform(0.f, fw), rng.uniform(0.f, fh)};
        // Half a turn is enough, because a capsule looks the same when turned by 180 degrees.
        const float a0 = rng.uniform(0.f, pi);
        cv.fill(capsule(p - Vec2{std::cos(a0), std::sin(a0)} * 9.f,
                        p + Vec2{std::cos(a0), std::sin(a0)} * 9.f, 4),
                rng.pick(sprinkles));
    }
    // Tints the edges and leaves the middle clear. The radius of 700 is larger than the 551 from
    // centre to corner, so even the corners get only about 79% of the way to the outer colour.
    cv.fill(full_frame(),
            radial_gradient({fw / 2, fh / 2}, 700, rgb(255, 255, 255, 0.f), rgb(200, 80, 140, 0.35f)));
    return cv;
}

Canvas mint_dots() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(170, 240, 214), rgb(110, 210, 190));
    for (int row = 0; row < 18; ++row) {
        for (int col = 0; col < 10; ++col) {
            // Odd rows move by half the spacing, which staggers the dots. Even rows run from 0 to
            // 540, so the first and last dots are cut in half by the canvas edges.
            const float x = static_cast<float>(col) * 60.f + (row % 2 == 0 ? 0.f : 30.f);
            const float y = static_cast<float>(row) * 56.f + 20.f;
            cv.fill(circle({x, y}, 12), with_alpha(palette::white, 0.45f));
        }
    }
    return cv;
}

Canvas meadow() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(120, 200, 255), rgb(200, 240, 255));
    soft_cloud(cv, {120, 160}, 60, palette::white);
    soft_cloud(cv, {420, 280}, 46, palette::white);
    soft_cloud(cv, {250, 420}, 36, with_alpha(palette::white, 0.9f));
    cv.fill(hills(640, 36, 400, 1.2f), rgb(140, 220, 110));
    cv.fill(hills(760, 30, 330, 3.4f), rgb(96, 196, 90));
    Prng rng(9);
    const std::vector<Color> petals = {palette::white, rgb(255, 220, 90), rgb(255, 140, 180),
                                       rgb(180, 160, 255)};
    for (int i = 0; i < 60; ++i) {
        // The back hill's line never falls below 690, so a flower centred at 700 or lower always
        // stands on grass.
        const Vec2 p{rng.uniform(10.f, fw - 10.f), rng.uniform(700.f, fh - 10.f)};
        const Color col = rng.pick(petals);
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart, each 6 from the centre with radius 5. They overlap
            // there, and the yellow middle painted afterwards covers the join.
            cv.fill(circle(polar(p, 6, 2.f * pi * static_cast<float>(k) / 5.f), 5), col);
        }
        cv.fill(circle(p, 4), rgb(255, 190, 60));
    }
    return cv;
}

Canvas desert() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(255, 214, 140), rgb(255, 160, 110));
    cv.fill(circle({130, 300}, 90), rgb(255, 246, 190));
    cv.fill(hills(620, 40, 500, 0.2f), rgb(246, 190, 110));
    const Color cactus = rgb(90, 170, 100);
    // The cacti go between the dunes. At x = 90 the next dune's line is near 727, so it hides the
    // foot of the cactus based at 800, while the one at 690 stands in full on the back dune.
    for (const Vec2 base : {Vec2{400, 690}, Vec2{90, 800}}) {
        cv.fill(capsule(base, base + Vec2{0, -130}, 18), cactus);
        // Each arm starts on the trunk's axis, runs outwards and then turns up. Trunk and arms
        // share one colour, so the overlap does not show.
        cv.fill(polyline({base + Vec2{0, -50}, base + Vec2{-44, -54}, base + Vec2{-44, -100}}, 24), cactus);
        cv.fill(polyline({base + Vec2{0, -70}, base + Vec2{40, -74}, base + Vec2{40, -110}}, 22), cactus);
    }
    cv.fill(hills(760, 36, 420, 2.4f), rgb(236, 160, 90));
    cv.fill(hills(880, 30, 360, 4.4f), rgb(214, 130, 80));
    return cv;
}

Canvas snowy_mountains() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(170, 210, 255), rgb(230, 240, 255));
    auto mountain = [&](Vec2 peak, float half_w, Color body) {
        // The sides run on for a full canvas height below the peak, so the base is never seen. The
        // offset rounds the tip and lifts it by 10.
        const Shape m = offset(triangle(peak, peak + Vec2{-half_w, fh}, peak + Vec2{half_w, fh}), 10);
        cv.fill(m, body);
        const Shape cap =
            intersect(m, unite({rect({0, 0}, {fw, peak.y + 70}), circle(peak + Vec2{-28, 70}, 20),
                                circle(peak + Vec2{14, 74}, 22), circle(peak + Vec2{44, 66}, 14)}));
        cv.fill(cap, palette::white);
    };
    mountain({140, 380}, 380, rgb(130, 150, 200));
    mountain({420, 300}, 420, rgb(110, 130, 190));
    cv.fill(hills(820, 20, 300, 0.f), rgb(245, 250, 255));
    Prng rng(11);
    for (int i = 0; i < 70; ++i) {
        cv.fill(circle({rng.uniform(0.f, fw), rng.uniform(0.f, fh)}, rng.uniform(2.f, 6.f)),
                with_alpha(palette::white, 0.9f));
    }
    return cv;
}

Canvas space() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(40, 20, 80), rgb(110, 50, 140));
    Prng rng(12);
    twinkles(cv, rng, 110, fh, palette::white);
    const Vec2 p1{400, 260};
    const Shape ring = rotate_about(onion(ellipse(p1, {140, 30}), 10), p1, radians(-12));
    const Color ring_colour = with_alpha(rgb(255, 220, 160), 0.85f);
    // The ring is drawn in two halves with the planet between them, so that it seems to pass
    // behind and then in front. The cutting rectangle has to turn by the same angle about the same
    // point as the ring, or the halves would not meet on its long axis.
    cv.fill(intersect(ring, rotate_about(rect({0, 0}, {fw, p1.y}), p1, radians(-12))), ring_colour);
    // The gradient's centre sits up and to the left of the disc's, which makes the planet look lit
    // from that side.
    cv.fill(circle(p1, 80), radial_gradient(p1 + Vec2{-30, -30}, 130, rgb(255, 180, 120), rgb(220, 90, 110)));
    cv.fill(intersect(ring, rotate_about(rect({0, p1.y}, {fw, fh}), p1, radians(-12))), ring_colour);
    const Vec2 p2{120, 700};
    cv.fill(circle(p2, 54), radial_gradient(p2 + Vec2{-20, -20}, 90, rgb(140, 230, 255), rgb(70, 120, 220)));
    cv.fill(circle(p2 + Vec2{-14, 10}, 12), with_alpha(rgb(40, 80, 180), 0.5f));
    cv.fill(circle({460, 820}, 22), rgb(250, 230, 130));
    return cv;
}

Canvas mosaic() {
    Canvas cv(width, height);
    const float s = 60.f;
    // The height of an equilateral triangle is about 0.866 of its side, here just under 52.
    const float h = s * 0.866f;
    // Starting at -1 and running past the far edges leaves no gap where odd rows are shifted by
    // half a side. There is no background under the tiles, so an uncovered spot would stay
    // transparent.
    for (int row = -1; row < static_cast<int>(fh / h) + 2; ++row) {
        for (int col = -1; col < static_cast<int>(fw / s) + 2; ++col) {
            for (int up = 0; up < 2; ++up) {
                // Testing for != 0 also works for row -1, whose remainder is -1 in C++.
                const float x = static_cast<float>(col) * s + (row % 2 != 0 ? s * 0.5f : 0.f);
                const float y = static_cast<float>(row) * h;
                // The pointing-up tile has its base at the bottom of the row. The other one hangs
                // from the top and fills the gap between it and the next.
                const Shape t = up != 0 ? triangle({x, y + h}, {x + s, y + h}, {x + s * 0.5f, y})
                                        : triangle({x + s * 0.5f, y}, {x + s * 1.5f, y}, {x + s, y + h});
                // The shade comes from the tile's indexes instead of a generator, so it does not
                // depend on loop order. k stays between 0 and 1: tile 0, 0, 0 gives 0.5 and so a
                // quarter of the light lilac.
                const float k = 0.5f + 0.5f * std::sin(static_cast<float>(row * 3 + col * 5 + up * 7) * 0.9f);
                const float v = y / fh;
                // Tiles grow by 0.6 to overlap their neighbours. Without that, two half-covered
                // pixels would meet on each shared edge and let the transparent canvas through.
                cv.fill(offset(t, 0.6f),
                        mix(mix(rgb(150, 170, 240), rgb(190, 150, 230), v), palette::lilac_light, k * 0.5f));
            }
        }
    }
    return cv;
}

Canvas autumn_forest() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(255, 210, 150), rgb(250, 170, 120));
    Prng rng(14);
    const std::vector<Color> leaves = {rgb(240, 120, 60), rgb(250, 170, 60), rgb(220, 80, 70),
                                       rgb(200, 140, 60)};
    for (int layer = 0; layer < 2; ++layer) {
        const float base = layer == 0 ? 760.f : 900.f;
        for (int i = 0; i < 6; ++i) {
            const float x =
                static_cast<float>(i) * 100.f + rng.uniform(-20.f, 20.f) + (layer != 0 ? 50.f : 0.f);
            const float r = rng.uniform(60.f, 90.f);
            const Color col = rng.pick(leaves);
            // Back trees are mixed towards a pale sky tone, which makes them look farther away.
            const Color c2 = layer == 0 ? mix(col, rgb(250, 190, 150), 0.4f) : col;
            // The trunk ends inside the crown, which is painted next and hides its top. With base
            // 760 and r = 60 the main crown circle spans 570 to 690.
            cv.fill(capsule({x, base}, {x, base - r - 60}, 10),
                    layer == 0 ? rgb(170, 110, 90) : rgb(130, 80, 60));
            cv.fill(smooth_unite(circle({x, base - r - 70}, r),
                                 circle({x + r * 0.4f, base - r * 0.6f - 60}, r * 0.7f), 10),
                    c2);
        }
    }
    for (int i = 0; i < 30; ++i) {
        const Vec2 p{rng.uniform(0.f, fw), rng.uniform(0.f, 600.f)};
        cv.fill(rotate_about(ellipse(p, {9, 5}), p, rng.uniform(0.f, pi)), rng.pick(leaves));
    }
    return cv;
}

Canvas bubble_gum_land() {
    Canvas cv(width, height);
    vertical_gradient(cv, rgb(255, 200, 235), rgb(200, 170, 255));
    const Vec2 rc{270, 620};
    const std::vector<Color> bands = {rgb(255, 120, 150), rgb(255, 190, 110), rgb(255, 240, 130),
                                      rgb(150, 230, 150), rgb(130, 200, 255), rgb(190, 150, 255)};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Radii go down in steps of 24, from 330 to 210, while each band is 24.5 wide. The small
        // overlap keeps gaps from opening between the colours.
        const float r = 330.f - static_cast<float>(i) * 24.f;
        cv.fill(onion(circle(rc, r), 24.5f), with_alpha(bands[i], 0.75f));
    }
    soft_cloud(cv, {90, 600}, 70, rgb(255, 240, 250));
    soft_cloud(cv, {460, 600}, 64, rgb(255, 240, 250));
    soft_cloud(cv, {300, 200}, 42, rgb(255, 230, 245));
    auto lollipop = [&](Vec2 c, float r, Color col) {
        // The stick starts at the centre of the sweet, so it has to be drawn before the disc.
        cv.fill(capsule(c, c + Vec2{0, r * 3.f}, r * 0.12f), palette::white);
        cv.fill(circle(c, r), col);
        std::vector<Vec2> spiral;
        for (int k = 0; k <= 40; ++k) {
            const float t = static_cast<float>(k) / 40.f;
            // The angle makes two full turns while the distance grows to 0.9 r. With r = 50 the
            // spiral ends 45 from the centre, still on the disc.
            spiral.push_back(polar(c, r * 0.9f * t, t * 4.f * pi));
        }
        cv.fill(polyline(spiral, r * 0.14f), with_alpha(palette::white, 0.8f));
    };
    cv.fill(hills(830, 30, 300, 1.5f), rgb(255, 150, 200));
    lollipop({90, 740}, 50, rgb(255, 110, 170));
    lollipop({450, 770}, 42, rgb(150, 120, 255));
    // Follows the lollipops so that it can cover the foot of a stick: at x = 450 its line is near
    // 883 and the stick runs to about 896.
    cv.fill(hills(900, 20, 220, 3.5f), rgb(240, 110, 180));
    Prng rng(16);
    twinkles(cv, rng, 30, 520, palette::white);
    return cv;
}

Canvas soft_sky() {
    return sky_with_clouds(width, height, 15);
}

}  // namespace

// Works from its own size instead of the portrait constants above, because other callers may ask
// for a different one. The same size and seed give the same sky.
Canvas sky_with_clouds(int w, int h, unsigned seed) {
    Canvas cv(w, h);
    const float fw2 = static_cast<float>(w);
    const float fh2 = static_cast<float>(h);
    cv.fill(rect({0, 0}, {fw2, fh2}),
            linear_gradient({0, 0}, rgb(110, 180, 255), {0, fh2}, rgb(210, 236, 255)));
    Prng rng(seed);
    // One cloud for each full 110 units of height. 960 gives 8, spaced 120 apart from y = 60 on.
    // Below 110 the count is 0 and the loop is skipped, so nothing is divided by it.
    const int count = static_cast<int>(fh2 / 110.f);
    for (int i = 0; i < count; ++i) {
        const float y = (static_cast<float>(i) + 0.5f) * fh2 / static_cast<float>(count);
        const float x = rng.uniform(0.f, fw2);
        soft_cloud(cv, {x, y}, rng.uniform(30.f, 60.f), with_alpha(palette::white, rng.uniform(0.75f, 1.f)));
    }
    return cv;
}

void make_backgrounds(Asset_sink& sink) {
    // The position decides the file number, which is the index plus 4: soft_sky has index 11 and
    // becomes Background_15. Add new makers at the end, or the later pictures change their
    // numbers.
    const std::vector<std::function<Canvas()>> makers = {
        sunset_hills,    starry_night, underwater, candy_stripes, mint_dots, meadow,          desert,
        snowy_mountains, space,        mosaic,     autumn_forest, soft_sky,  bubble_gum_land,
    };
    for (std::size_t i = 0; i < makers.size(); ++i) {
        // Each picture is made only when its turn comes, so the large float canvases are not all
        // held at once.
        sink.image("Background/Background_" + std::to_string(i + 4), makers[i]());
    }
}

}  // namespace asset_gen
