// Interface symbols. Glyph-like ones are white with the dark outline so they read on any button.
#include <cmath>
#include <vector>

#include "glyphs.h"
#include "icons.h"
#include "palette.h"

namespace asset_gen {

namespace {

constexpr Color icon_white = palette::white;

// All measures are fractions of s, so the arrow keeps its proportions at any size. Turning about c
// leaves it centred for every angle.
Shape arrow_shape(Vec2 c, float s, float angle) {
    // Pointing right before rotation.
    const Shape head = offset(
        triangle(c + Vec2{s * 0.84f, 0}, c + Vec2{0.f, -s * 0.7f}, c + Vec2{0.f, s * 0.7f}), s * 0.08f);
    // The second argument of rounded_rect is a half size, so the shaft runs from -0.86s to 0.14s.
    // It passes the back of the head at 0, and the union therefore has no gap or inner line.
    const Shape shaft = rounded_rect(c + Vec2{-s * 0.36f, 0}, {s * 0.5f, s * 0.24f}, s * 0.12f);
    return rotate_about(unite(head, shaft), c, angle);
}

}  // namespace

void draw_arrow(Canvas& cv, Vec2 c, float s, float angle, Color colour) {
    cv.draw(arrow_shape(c, s, angle), colour, palette::outline, line_for(s));
}

// An angle of pi turns the right-pointing arrow to the left. The reduced size is also what
// draw_arrow hands to line_for, so outline and shape are worked out from the same 0.9s.
void draw_back_arrow(Canvas& cv, Vec2 c, float s) {
    draw_arrow(cv, c, s * 0.9f, pi, icon_white);
}

void draw_burger(Canvas& cv, Vec2 c, float s) {
    std::vector<Shape> bars;
    // The bars are centred at -0.5s, 0 and 0.5s. Each is 0.3s high, which leaves 0.2s between
    // neighbours, and the corner radius equals the half height, so the ends are fully round.
    for (int k = -1; k <= 1; ++k) {
        bars.push_back(
            rounded_rect(c + Vec2{0, static_cast<float>(k) * s * 0.5f}, {s * 0.72f, s * 0.15f}, s * 0.15f));
    }
    cv.draw(unite(bars), icon_white, palette::outline, line_for(s));
}

void draw_close(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Shape disc = circle(c, s * 0.9f);
    cv.draw(disc,
            linear_gradient(c + Vec2{0, -s}, lighten(palette::red, 0.25f), c + Vec2{0, s},
                            darken(palette::red, 0.1f)),
            palette::outline, w);
    // The arms end at 0.38s on both axes, about 0.54s from the centre. With their 0.13s radius
    // they reach 0.67s and stay inside the 0.9s disc.
    const float k = s * 0.38f;
    const Shape x = unite(capsule(c + Vec2{-k, -k}, c + Vec2{k, k}, s * 0.13f),
                          capsule(c + Vec2{k, -k}, c + Vec2{-k, k}, s * 0.13f));
    cv.draw(x, icon_white, palette::outline, w * 0.6f);
    // Drawn last, so the highlight lies over the disc and over any part of the cross it touches.
    // The ellipse turns about its own centre, which tilts it without moving it, and the clip keeps
    // it on the disc.
    cv.fill_clipped(rotate_about(ellipse(c + Vec2{-s * 0.4f, -s * 0.5f}, {s * 0.22f, s * 0.1f}),
                                 c + Vec2{-s * 0.4f, -s * 0.5f}, radians(-30)),
                    palette::shine, disc);
}

void draw_check(Canvas& cv, Vec2 c, float s, Color colour) {
    // One polyline through three points, rather than two strokes, gives the tick a single outline
    // with no line across its elbow.
    const Shape tick = polyline(
        {c + Vec2{-s * 0.62f, s * 0.02f}, c + Vec2{-s * 0.18f, s * 0.5f}, c + Vec2{s * 0.66f, -s * 0.5f}},
        s * 0.34f);
    cv.draw(tick, colour, palette::outline, line_for(s));
}

void draw_lock(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    // Y grows downwards, so the angles from pi to 2 pi trace the upper half of the circle. The arc
    // ends at (-0.38s, -0.3s) and (0.38s, -0.3s), exactly where the legs start; move them
    // together.
    const Shape shackle = polyline(arc_points(c + Vec2{0, -s * 0.3f}, s * 0.38f, pi, 2 * pi, 20), s * 0.18f);
    const Shape legs = unite(capsule(c + Vec2{-s * 0.38f, -s * 0.3f}, c + Vec2{-s * 0.38f, 0}, s * 0.09f),
                             capsule(c + Vec2{s * 0.38f, -s * 0.3f}, c + Vec2{s * 0.38f, 0}, s * 0.09f));
    // The shackle has to come before the body. Its legs run down to 0 while the body begins at
    // -0.22s, so the body hides their feet.
    cv.draw(unite(shackle, legs), rgb(190, 196, 214), palette::outline, w);
    const Shape body = rounded_rect(c + Vec2{0, s * 0.3f}, {s * 0.66f, s * 0.52f}, s * 0.16f);
    cv.draw(body,
            linear_gradient(c + Vec2{0, -s * 0.2f}, lighten(palette::gold, 0.2f), c + Vec2{0, s * 0.8f},
                            palette::gold_dark),
            palette::outline, w);
    // The keyhole is filled in the outline colour and needs no outline of its own. The circle and
    // the cone below it overlap, so they read as one hole.
    cv.fill(unite(circle(c + Vec2{0, s * 0.2f}, s * 0.13f),
                  round_cone(c + Vec2{0, s * 0.22f}, c + Vec2{0, s * 0.5f}, s * 0.07f, s * 0.09f)),
            palette::outline);
}

void draw_gear(Canvas& cv, Vec2 c, float s, Color colour) {
    // The list starts with the hub disc, so uniting it later joins the teeth to the hub in one
    // shape.
    std::vector<Shape> teeth{circle(c, s * 0.66f)};
    for (int i = 0; i < 8; ++i) {
        // Eight teeth stand 45 degrees apart. Each is centred at 0.72s and turned by its own
        // angle, so its longer side points outwards and covers 0.52s to 0.92s; the inner part
        // sinks into the 0.66s hub.
        const float a = 2.f * pi * static_cast<float>(i) / 8.f;
        const Vec2 p = polar(c, s * 0.72f, a);
        teeth.push_back(rotate_about(rounded_rect(p, {s * 0.2f, s * 0.17f}, s * 0.06f), p, a));
    }
    // The hole is cut after the union and before drawing, so the outline follows its rim as well
    // as the teeth.
    const Shape gear = subtract(unite(teeth), circle(c, s * 0.26f));
    cv.draw(gear,
            linear_gradient(c + Vec2{0, -s}, lighten(colour, 0.3f), c + Vec2{0, s}, darken(colour, 0.1f)),
            palette::outline, line_for(s));
}

void draw_music(Canvas& cv, Vec2 c, float s, bool on) {
    const float w = line_for(s);
    const Vec2 h1 = c + Vec2{-s * 0.42f, s * 0.5f};
    const Vec2 h2 = c + Vec2{s * 0.42f, s * 0.34f};
    const Shape heads = unite(rotate_about(ellipse(h1, {s * 0.24f, s * 0.18f}), h1, radians(-20)),
                              rotate_about(ellipse(h2, {s * 0.24f, s * 0.18f}), h2, radians(-20)));
    // The right side of a stem is 0.24s from the centre of its note head, the same as the half
    // width of the head before tilting, so the stem rises from the head's right edge.
    const Shape stems = unite(rect(h1 + Vec2{s * 0.12f, -s * 0.9f}, h1 + Vec2{s * 0.24f, 0}),
                              rect(h2 + Vec2{s * 0.12f, -s * 0.9f}, h2 + Vec2{s * 0.24f, 0}));
    // The beam climbs from -0.4s at the left stem to -0.72s at the right one. The right stem ends
    // at -0.56s, inside the beam's -0.72s to -0.46s there, so its top does not show in the union.
    const Shape beam = polygon({h1 + Vec2{s * 0.12f, -s * 0.9f}, h2 + Vec2{s * 0.24f, -s * 1.06f},
                                h2 + Vec2{s * 0.24f, -s * 0.8f}, h1 + Vec2{s * 0.12f, -s * 0.64f}});
    cv.draw(unite({heads, stems, beam}), icon_white, palette::outline, w);
    // The off state is the same note with a red bar laid over it, so the bar must follow the note.
    if (!on) {
        cv.draw(capsule(c + Vec2{-s * 0.72f, -s * 0.72f}, c + Vec2{s * 0.72f, s * 0.72f}, s * 0.11f),
                palette::red, palette::outline, w * 0.8f);
    }
}

void draw_speaker(Canvas& cv, Vec2 c, float s, bool on) {
    const float w = line_for(s);
    // The box is moved left by 0.3s to make room on the right for the waves or the cross.
    const Vec2 o = c + Vec2{-s * 0.3f, 0};
    const Shape box = offset(polygon({o + Vec2{-s * 0.5f, -s * 0.22f}, o + Vec2{-s * 0.14f, -s * 0.22f},
                                      o + Vec2{s * 0.24f, -s * 0.6f}, o + Vec2{s * 0.24f, s * 0.6f},
                                      o + Vec2{-s * 0.14f, s * 0.22f}, o + Vec2{-s * 0.5f, s * 0.22f}}),
                             s * 0.06f);
    cv.draw(box, icon_white, palette::outline, w);
    if (on) {
        for (int k = 1; k <= 2; ++k) {
            // The radii come to 0.56s and 0.82s, measured from a point 0.1s left of c. The outer
            // wave therefore peaks near 0.72s, plus half its stroke, and stays within the icon's
            // radius.
            const float r = s * (0.3f + 0.26f * static_cast<float>(k));
            cv.draw(polyline(arc_points(o + Vec2{s * 0.2f, 0}, r, -pi * 0.28f, pi * 0.28f, 12), s * 0.14f),
                    icon_white, palette::outline, w * 0.7f);
        }
    } else {
        // The cross takes the place of the waves, so the speaker itself looks the same in both
        // states.
        const Vec2 x = c + Vec2{s * 0.5f, 0};
        const float k = s * 0.22f;
        cv.draw(unite(capsule(x + Vec2{-k, -k}, x + Vec2{k, k}, s * 0.09f),
                      capsule(x + Vec2{k, -k}, x + Vec2{-k, k}, s * 0.09f)),
                palette::red, palette::outline, w * 0.7f);
    }
}

void draw_shop(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    // A little market stall: striped awning over a counter.
    const Shape stand = rounded_rect(c + Vec2{0, s * 0.36f}, {s * 0.7f, s * 0.46f}, s * 0.08f);
    cv.draw(stand, rgb(250, 236, 210), palette::outline, w);
    cv.draw(rounded_rect(c + Vec2{0, s * 0.5f}, {s * 0.24f, s * 0.32f}, s * 0.06f), palette::wood,
            palette::outline, w * 0.7f);
    std::vector<Shape> scallops{rect(c + Vec2{-s * 0.86f, -s * 0.72f}, c + Vec2{s * 0.86f, -s * 0.16f})};
    // Four scallops of radius 0.215s fill the 1.72s width exactly: the first centre is -0.86s +
    // 0.215s = -0.645s and the step is 0.43s. The stripes and seams below use the same step, so
    // change them together.
    for (int k = 0; k < 4; ++k) {
        scallops.push_back(
            circle(c + Vec2{-s * 0.645f + static_cast<float>(k) * s * 0.43f, -s * 0.16f}, s * 0.215f));
    }
    const Shape awning = unite(scallops);
    const Shape rounded_awning =
        intersect(awning, rounded_rect(c + Vec2{0, -s * 0.3f}, {s * 0.86f, s * 0.42f}, s * 0.16f));
    // The rounded rectangle used for the cut ends at 0.12s and the scallops at 0.055s, so it
    // rounds the top corners and leaves the scalloped edge alone.
    cv.draw(rounded_awning, palette::white, palette::outline, w);
    // The awning is already white, so only stripes 0 and 2 are painted, from -0.86s to -0.43s and
    // from 0 to 0.43s. The clip lets plain tall rectangles follow the scallops.
    for (int k = 0; k < 4; k += 2) {
        const float x0 = -s * 0.86f + static_cast<float>(k) * s * 0.43f;
        cv.fill_clipped(rect(c + Vec2{x0, -s}, c + Vec2{x0 + s * 0.43f, s}), palette::red, rounded_awning);
    }
    // Seams go on the three inner borders, -0.43s, 0 and 0.43s. The outer borders already have the
    // awning's outline.
    for (int k = 1; k < 4; ++k) {
        const float x = -s * 0.86f + static_cast<float>(k) * s * 0.43f;
        cv.fill_clipped(rect(c + Vec2{x - w * 0.25f, -s}, c + Vec2{x + w * 0.25f, s}), palette::outline,
                        rounded_awning);
    }
}

void draw_heroes(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    // Two little creature heads, one peeking from behind the other.
    auto head = [&](Vec2 h, float r, Color col) {
        // Ears come before the head circle. Both base corners lie within r of the centre, at about
        // 0.82r and 0.97r, so the circle covers them and only the tips stand out.
        for (const float side : {-1.f, 1.f}) {
            const Vec2 a = h + Vec2{side * r * 0.2f, -r * 0.8f};
            const Vec2 b = h + Vec2{side * r * 0.9f, -r * 0.35f};
            const Vec2 apex = h + Vec2{side * r * 0.82f, -r * 1.25f};
            cv.draw(offset(triangle(a, apex, b), r * 0.08f), col, palette::outline, w);
        }
        cv.draw(circle(h, r), linear_gradient(h + Vec2{0, -r}, lighten(col, 0.25f), h + Vec2{0, r}, col),
                palette::outline, w);
        for (const float side : {-1.f, 1.f}) {
            const Vec2 e = h + Vec2{side * r * 0.36f, -r * 0.05f};
            cv.fill(ellipse(e, {r * 0.11f, r * 0.15f}), palette::outline);
            // The glint shifts to the left in both eyes instead of being mirrored by side, so the
            // light seems to come from one direction.
            cv.fill(circle(e + Vec2{-r * 0.03f, -r * 0.06f}, r * 0.05f), palette::white);
            cv.fill(ellipse(h + Vec2{side * r * 0.6f, r * 0.28f}, {r * 0.13f, r * 0.08f}), palette::blush);
        }
        // With y downwards, 0.2 pi to 0.8 pi is the lower part of the circle, which makes the
        // mouth a smile.
        cv.fill(polyline(arc_points(h + Vec2{0, r * 0.12f}, r * 0.18f, pi * 0.2f, pi * 0.8f, 10), r * 0.09f),
                palette::outline);
    };
    // The order of the two calls sets the depth. The centres are 0.68s apart and the radii add up
    // to 1.06s, so the second, larger head covers part of the first.
    head(c + Vec2{s * 0.34f, -s * 0.12f}, s * 0.5f, rgb(255, 170, 90));
    head(c + Vec2{-s * 0.26f, s * 0.2f}, s * 0.56f, rgb(110, 200, 250));
}

void draw_play(Canvas& cv, Vec2 c, float s, Color colour) {
    // The offset rounds the corners and also enlarges the triangle, whose flat side moves from
    // -0.46s to -0.58s. Allow for that when changing the points.
    const Shape tri = offset(
        triangle(c + Vec2{-s * 0.46f, -s * 0.66f}, c + Vec2{s * 0.7f, 0}, c + Vec2{-s * 0.46f, s * 0.66f}),
        s * 0.12f);
    cv.draw(tri, colour, palette::outline, line_for(s));
}

void draw_pause(Canvas& cv, Vec2 c, float s) {
    const Shape bars = unite(rounded_rect(c + Vec2{-s * 0.3f, 0}, {s * 0.18f, s * 0.68f}, s * 0.1f),
                             rounded_rect(c + Vec2{s * 0.3f, 0}, {s * 0.18f, s * 0.68f}, s * 0.1f));
    cv.draw(bars, icon_white, palette::outline, line_for(s));
}

void draw_info(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Shape disc = circle(c, s * 0.9f);
    cv.draw(disc,
            linear_gradient(c + Vec2{0, -s}, lighten(palette::blue, 0.3f), c + Vec2{0, s}, palette::blue),
            palette::outline, w);
    // The character must be one that the stroke font supports; others are skipped and would leave
    // a bare disc.
    draw_text(cv, "i", c + Vec2{0, s * 0.02f}, s * 1.1f, palette::white, palette::outline, w * 0.6f);
}

void draw_question(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Shape disc = circle(c, s * 0.9f);
    cv.draw(disc,
            linear_gradient(c + Vec2{0, -s}, lighten(palette::orange, 0.3f), c + Vec2{0, s}, palette::orange),
            palette::outline, w);
    draw_text(cv, "?", c + Vec2{0, s * 0.02f}, s * 1.0f, palette::white, palette::outline, w * 0.6f);
}

void draw_video(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Color cam = rgb(120, 96, 220);
    const Shape lens = offset(polygon({c + Vec2{s * 0.4f, -s * 0.1f}, c + Vec2{s * 0.9f, -s * 0.42f},
                                       c + Vec2{s * 0.9f, s * 0.42f}, c + Vec2{s * 0.4f, s * 0.1f}}),
                              s * 0.05f);
    // The lens goes first because its narrow end starts at 0.4s, and the body drawn over it
    // reaches 0.48s and hides the join.
    cv.draw(lens, darken(cam, 0.15f), palette::outline, w);
    const Shape body = rounded_rect(c + Vec2{-s * 0.18f, 0}, {s * 0.66f, s * 0.5f}, s * 0.16f);
    cv.draw(body, linear_gradient(c + Vec2{0, -s * 0.5f}, lighten(cam, 0.3f), c + Vec2{0, s * 0.5f}, cam),
            palette::outline, w);
    // draw_play works out its line width from the size it is given, here 0.32s, rather than using
    // this icon's w.
    draw_play(cv, c + Vec2{-s * 0.16f, 0}, s * 0.32f, palette::white);
}

void draw_globe(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Shape ball = circle(c, s * 0.86f);
    cv.draw(ball,
            linear_gradient(c + Vec2{0, -s}, lighten(palette::blue, 0.35f), c + Vec2{0, s}, palette::blue),
            palette::outline, w);
    // Continents as soft blobs, then the meridian and parallel lines.
    const Color land = rgb(110, 214, 110);
    // Two ellipses melt into one land mass. This and the other land are clipped to the ball, so
    // they may cross its edge freely.
    cv.fill_clipped(smooth_unite(ellipse(c + Vec2{-s * 0.3f, -s * 0.3f}, {s * 0.32f, s * 0.22f}),
                                 ellipse(c + Vec2{-s * 0.2f, s * 0.2f}, {s * 0.16f, s * 0.3f}), s * 0.1f),
                    land, ball);
    cv.fill_clipped(ellipse(c + Vec2{s * 0.42f, s * 0.1f}, {s * 0.2f, s * 0.34f}), land, ball);
    const float lw = s * 0.06f;
    const Color grid = with_alpha(palette::outline, 0.55f);
    // The ellipse is as tall as the ball, so the curved meridians meet at its poles. Alpha 0.55
    // lets the land show through the grid.
    cv.fill_clipped(onion(ellipse(c, {s * 0.36f, s * 0.86f}), lw), grid, ball);
    cv.fill_clipped(rect(c + Vec2{-lw * 0.5f, -s}, c + Vec2{lw * 0.5f, s}), grid, ball);
    cv.fill_clipped(rect(c + Vec2{-s, -lw * 0.5f}, c + Vec2{s, lw * 0.5f}), grid, ball);
    for (const float y : {-0.45f, 0.45f}) {
        cv.fill_clipped(rect(c + Vec2{-s, s * y - lw * 0.5f}, c + Vec2{s, s * y + lw * 0.5f}), grid, ball);
    }
    cv.fill_clipped(rotate_about(ellipse(c + Vec2{-s * 0.4f, -s * 0.48f}, {s * 0.2f, s * 0.09f}),
                                 c + Vec2{-s * 0.4f, -s * 0.48f}, radians(-30)),
                    palette::shine, ball);
}

void draw_clock(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    // The dial sits 0.1s below c to leave room for the button on top. Face and hands are placed
    // from m, not c.
    const Vec2 m = c + Vec2{0, s * 0.1f};
    cv.draw(rounded_rect(c + Vec2{0, -s * 0.82f}, {s * 0.18f, s * 0.1f}, s * 0.05f), palette::red,
            palette::outline, w * 0.8f);
    // The inner end of this knob is about 0.81s from m and its radius is 0.08s, so it reaches just
    // under the 0.76s face. The face must be drawn after it.
    cv.draw(capsule(m + Vec2{s * 0.52f, -s * 0.62f}, m + Vec2{s * 0.66f, -s * 0.76f}, s * 0.08f),
            palette::red, palette::outline, w * 0.7f);
    const Shape face = circle(m, s * 0.76f);
    cv.draw(face, palette::white, palette::outline, w);
    cv.fill(onion(circle(m, s * 0.62f), s * 0.05f), with_alpha(palette::lilac, 0.7f));
    // The square covers the quarter up and to the right of m. Cut with the circle, it leaves a
    // sector from twelve to three o'clock.
    cv.fill(intersect(circle(m, s * 0.58f), polygon({m, m + Vec2{0, -s}, m + Vec2{s, -s}, m + Vec2{s, 0}})),
            with_alpha(palette::green, 0.55f));
    // Both hands are one line bent at m, and the red dot then covers the bend.
    cv.fill(polyline({m + Vec2{0, -s * 0.46f}, m, m + Vec2{s * 0.3f, s * 0.12f}}, s * 0.1f),
            palette::outline);
    cv.fill(circle(m, s * 0.08f), palette::red);
}

void draw_home(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Shape roof = offset(
        triangle(c + Vec2{-s * 0.82f, -s * 0.08f}, c + Vec2{0, -s * 0.82f}, c + Vec2{s * 0.82f, -s * 0.08f}),
        s * 0.06f);
    // The walls start at -0.2s, where the roof is about 0.69s wide to each side against their
    // 0.56s. Their top corners are thus hidden in the roof, and the union draws no line between
    // the two.
    const Shape house = unite(rect(c + Vec2{-s * 0.56f, -s * 0.2f}, c + Vec2{s * 0.56f, s * 0.76f}), roof);
    cv.draw(house, palette::white, palette::outline, w);
    cv.draw(rounded_rect(c + Vec2{0, s * 0.44f}, {s * 0.18f, s * 0.3f}, s * 0.06f), palette::wood,
            palette::outline, w * 0.6f);
}

}  // namespace asset_gen
