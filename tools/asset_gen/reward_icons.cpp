// Currency and reward icons.
#include <algorithm>
#include <cmath>
#include <vector>

#include "glyphs.h"
#include "icons.h"
#include "palette.h"

namespace asset_gen {

namespace {

// The y axis points down, so c.y - s is the top: the lighter colour sits there and the darker one
// at the bottom.
Paint top_lit(Vec2 c, float s, Color colour) {
    return linear_gradient(c + Vec2{0, -s}, lighten(colour, 0.3f), c + Vec2{0, s}, darken(colour, 0.12f));
}

// The highlight is clipped to the shape beneath it, so a change of size or position cannot spill
// shine over the outline's far side or the background.
void gloss(Canvas& cv, const Shape& on, Vec2 at, Vec2 radii, float angle_deg = -30.f) {
    cv.fill_clipped(rotate_about(ellipse(at, radii), at, radians(angle_deg)), palette::shine, on);
}

}  // namespace

float line_for(float s) {
    // Lines scale with the icon but do not go below 3 pixels, which takes effect under a size of
    // about 27: size 20 would give 2.2 and gets 3, size 92 gets about 10.1.
    return std::max(3.f, s * 0.11f);
}

// Here, as in the other icons, c is the centre and s roughly the half-size, and measures are
// fractions of s so that the picture scales as a whole. Later layers cover earlier ones, so the
// drawing order matters.
void draw_coin(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Shape edge = circle(c + Vec2{0, s * 0.08f}, s * 0.9f);
    cv.draw(edge, palette::gold_dark, palette::outline, w);
    // The darker edge disc reaches down to 0.98 s and the face only to 0.84 s. The strip of 0.14 s
    // left showing at the bottom gives the coin its thickness.
    const Shape face = circle(c - Vec2{0, s * 0.02f}, s * 0.86f);
    cv.fill(face, top_lit(c, s, palette::coin));
    // The onion turns the circle into a ring centred on its edge, from 0.605 s to 0.675 s.
    cv.fill(onion(circle(c - Vec2{0, s * 0.02f}, s * 0.64f), s * 0.07f),
            with_alpha(palette::gold_dark, 0.7f));
    // A rotation of -pi/2 points the first tip upwards, and the small offset rounds the star's
    // sharp tips.
    cv.draw(offset(star(c - Vec2{0, s * 0.02f}, 5, s * 0.42f, s * 0.2f, -pi / 2), s * 0.03f),
            lighten(palette::coin, 0.35f), with_alpha(palette::gold_dark, 0.9f), s * 0.05f);
    gloss(cv, face, c + Vec2{-s * 0.42f, -s * 0.45f}, {s * 0.22f, s * 0.1f});
}

void draw_crystal(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Vec2 tl = c + Vec2{-s * 0.56f, -s * 0.32f};
    const Vec2 tr = c + Vec2{s * 0.56f, -s * 0.32f};
    const Vec2 ul = c + Vec2{-s * 0.28f, -s * 0.72f};
    const Vec2 ur = c + Vec2{s * 0.28f, -s * 0.72f};
    const Vec2 tip = c + Vec2{0, s * 0.86f};
    // The offset rounds the corners and makes the gem 0.04 s larger than the facets laid on it, so
    // a thin strip of the base colour stays visible around them.
    const Shape gem = offset(polygon({tl, ul, ur, tr, tip}), s * 0.04f);
    cv.draw(gem, palette::crystal, palette::outline, w);
    const Vec2 ml = c + Vec2{-s * 0.2f, -s * 0.32f};
    const Vec2 mr = c + Vec2{s * 0.2f, -s * 0.32f};
    // The six facets share the points ml and mr, so they meet without gaps; moving one of these
    // points moves all its neighbours. The brightness suggests light from the upper left: the top
    // middle is lightest at 0.65, and the lower right is the only one darkened.
    cv.fill_clipped(polygon({tl, ul, ml}), lighten(palette::crystal, 0.45f), gem);
    cv.fill_clipped(polygon({ul, ur, mr, ml}), lighten(palette::crystal, 0.65f), gem);
    cv.fill_clipped(polygon({ur, tr, mr}), lighten(palette::crystal, 0.3f), gem);
    cv.fill_clipped(polygon({tl, ml, tip}), lighten(palette::crystal, 0.15f), gem);
    cv.fill_clipped(polygon({mr, tr, tip}), darken(palette::crystal, 0.25f), gem);
    cv.fill_clipped(polygon({ml, mr, tip}), palette::crystal, gem);
    // Facet lines have a floor of 1.5 pixels, reached at sizes of 50 and below.
    const float lw = std::max(1.5f, s * 0.03f);
    const Color facet = with_alpha(darken(palette::crystal, 0.5f), 0.55f);
    cv.fill_clipped(polyline({tl, tr}, lw), facet, gem);
    cv.fill_clipped(polyline({ml, tip, mr}, lw), facet, gem);
    cv.fill_clipped(polyline({ul, ml}, lw), facet, gem);
    cv.fill_clipped(polyline({ur, mr}, lw), facet, gem);
}

void draw_bubble_gum(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    // A blown bubble with a small piece of gum beside it.
    const Shape bubble = circle(c + Vec2{-s * 0.08f, -s * 0.08f}, s * 0.76f);
    cv.draw(bubble,
            radial_gradient(c + Vec2{-s * 0.3f, -s * 0.4f}, s * 1.2f, lighten(palette::bubble_gum, 0.45f),
                            darken(palette::bubble_gum, 0.05f)),
            palette::outline, w);
    gloss(cv, bubble, c + Vec2{-s * 0.38f, -s * 0.42f}, {s * 0.24f, s * 0.12f});
    cv.fill_clipped(circle(c + Vec2{s * 0.22f, -s * 0.5f}, s * 0.07f), palette::shine, bubble);
    const Shape piece =
        rotate_about(rounded_rect(c + Vec2{s * 0.52f, s * 0.56f}, {s * 0.34f, s * 0.2f}, s * 0.12f),
                     c + Vec2{s * 0.52f, s * 0.56f}, radians(-20));
    cv.draw(piece, darken(palette::bubble_gum, 0.08f), palette::outline, w * 0.85f);
    // The light line follows the upper edge only. The ring is 0.03 s wide and shifted down by 0.02
    // s: along the top it lies wholly inside the piece, while along the bottom it lies wholly
    // outside and is clipped away.
    cv.fill_clipped(onion(translate(piece, {0, s * 0.02f}), s * 0.03f), lighten(palette::bubble_gum, 0.4f),
                    piece);
}

void draw_trophy(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Color gold = palette::gold;
    // The handles come first because each ring is centred on the cup's side, 0.5 s from the
    // middle. The cup drawn later hides the inner halves, so only the outer ones show.
    for (const float side : {-1.f, 1.f}) {
        const Shape handle = onion(circle(c + Vec2{side * s * 0.5f, -s * 0.38f}, s * 0.24f), s * 0.12f);
        cv.draw(handle, gold, palette::outline, w * 0.8f);
    }
    const Shape base = rounded_rect(c + Vec2{0, s * 0.76f}, {s * 0.5f, s * 0.13f}, s * 0.06f);
    // The stem overlaps its neighbours so that no gap can open: the cup reaches down to 0.26 s and
    // the base starts at 0.63 s, while the stem runs from 0.18 s to 0.66 s. Base and cup are drawn
    // over its ends.
    const Shape stem = rect(c + Vec2{-s * 0.12f, s * 0.18f}, c + Vec2{s * 0.12f, s * 0.66f});
    cv.draw(stem, darken(gold, 0.1f), palette::outline, w);
    cv.draw(base, top_lit(c + Vec2{0, s * 0.76f}, s * 0.15f, rgb(170, 110, 210)), palette::outline, w);
    const Shape cup = unite(rect(c + Vec2{-s * 0.5f, -s * 0.72f}, c + Vec2{s * 0.5f, -s * 0.2f}),
                            ellipse(c + Vec2{0, -s * 0.2f}, {s * 0.5f, s * 0.46f}));
    const Shape cup_clip = intersect(cup, rect(c + Vec2{-s, -s * 0.72f}, c + Vec2{s, s}));
    cv.draw(offset(cup_clip, s * 0.02f), top_lit(c, s * 0.7f, gold), palette::outline, w);
    // A lighter band 0.12 s high marks the cup's rim.
    cv.fill_clipped(rect(c + Vec2{-s * 0.5f, -s * 0.72f}, c + Vec2{s * 0.5f, -s * 0.6f}), lighten(gold, 0.4f),
                    cup_clip);
    cv.draw(offset(star(c + Vec2{0, -s * 0.3f}, 5, s * 0.22f, s * 0.1f, -pi / 2), s * 0.02f), palette::white,
            with_alpha(palette::gold_dark, 0.8f), s * 0.04f);
    gloss(cv, cup_clip, c + Vec2{-s * 0.3f, -s * 0.45f}, {s * 0.07f, s * 0.18f}, 0.f);
}

void draw_lightning(Canvas& cv, Vec2 c, float s, Color colour) {
    const float w = line_for(s);
    std::vector<Vec2> pts = {{0.18f, -1.f},  {-0.56f, 0.12f}, {-0.06f, 0.12f}, {-0.22f, 0.98f},
                             {0.58f, -0.2f}, {0.06f, -0.2f},  {0.3f, -1.f}};
    for (Vec2& p : pts) {
        // The corner table is in units of s around the centre. The factor 0.92 leaves room for the
        // offset: the top corners land at 0.92 s and the rounded bolt reaches 0.97 s, before the
        // outline.
        p = c + p * s * 0.92f;
    }
    const Shape bolt = offset(polygon(pts), s * 0.05f);
    cv.draw(bolt,
            linear_gradient(c + Vec2{0, -s}, lighten(colour, 0.35f), c + Vec2{0, s}, darken(colour, 0.1f)),
            palette::outline, w);
    cv.fill_clipped(polyline({c + Vec2{0.12f, -0.8f} * s, c + Vec2{-0.3f, 0.0f} * s}, s * 0.08f),
                    palette::shine, bolt);
}

void draw_ticket(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const float tilt = radians(-14);
    Shape body = rounded_rect(c, {s * 0.86f, s * 0.5f}, s * 0.12f);
    // The notches are cut while the ticket is still level, so the rotation afterwards turns body
    // and notches together.
    body = subtract(body, circle(c + Vec2{-s * 0.86f, 0}, s * 0.16f));
    body = subtract(body, circle(c + Vec2{s * 0.86f, 0}, s * 0.16f));
    body = rotate_about(body, c, tilt);
    const Color ticket = rgb(255, 170, 60);
    cv.draw(body,
            linear_gradient(c + Vec2{0, -s * 0.5f}, lighten(ticket, 0.3f), c + Vec2{0, s * 0.5f}, ticket),
            palette::outline, w);
    for (int k = -3; k <= 3; ++k) {
        // Dots and star are placed in the ticket's level frame and then rotated by the same tilt,
        // so they stay in place on the body. The seven dots run from -0.39 s to 0.39 s, within the
        // half-height of 0.5 s.
        const Vec2 p = c + rotate(Vec2{s * 0.4f, static_cast<float>(k) * s * 0.13f}, tilt);
        cv.fill(circle(p, s * 0.035f), with_alpha(palette::outline, 0.6f));
    }
    const Vec2 sc = c + rotate(Vec2{-s * 0.18f, 0}, tilt);
    cv.draw(offset(star(sc, 5, s * 0.3f, s * 0.14f, -pi / 2 + tilt), s * 0.02f), palette::white,
            palette::outline, w * 0.6f);
}

void draw_token_x2(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Color token = rgb(150, 90, 230);
    // Built in the same layers as the coin: a lower, darker disc, the face over it, then the ring.
    cv.draw(circle(c + Vec2{0, s * 0.08f}, s * 0.9f), darken(token, 0.25f), palette::outline, w);
    const Shape face = circle(c - Vec2{0, s * 0.02f}, s * 0.86f);
    cv.fill(face, top_lit(c, s, token));
    cv.fill(onion(circle(c - Vec2{0, s * 0.02f}, s * 0.66f), s * 0.06f),
            with_alpha(lighten(token, 0.5f), 0.7f));
    draw_text(cv, "x2", c + Vec2{0, -s * 0.02f}, s * 0.72f, palette::white, palette::outline, w * 0.7f);
    gloss(cv, face, c + Vec2{-s * 0.42f, -s * 0.45f}, {s * 0.2f, s * 0.09f});
}

void draw_multiplier(Canvas& cv, Vec2 c, float s) {
    const float w = line_for(s);
    const Color burst = rgb(255, 120, 60);
    // Twelve tips with an inner radius close to the outer one give a scalloped badge instead of a
    // spiky star.
    const Shape rosette = offset(star(c, 12, s * 0.92f, s * 0.74f, 0.f), s * 0.04f);
    cv.draw(rosette, radial_gradient(c, s, lighten(palette::gold, 0.2f), burst), palette::outline, w);
    cv.fill(onion(circle(c, s * 0.6f), s * 0.05f), with_alpha(palette::white, 0.5f));
    draw_text(cv, "x", c + Vec2{0, -s * 0.22f}, s * 1.05f, palette::white, palette::outline, w * 0.7f);
    // Drawn last so that the arrow lies over the badge's lower right edge.
    draw_arrow(cv, c + Vec2{s * 0.58f, s * 0.5f}, s * 0.34f, -pi / 2, palette::green);
}

void draw_gift(Canvas& cv, Vec2 c, float s, Color box, Color ribbon) {
    const float w = line_for(s);
    // The bow goes first so that the lid and the knot cover the ends where its loops meet.
    // Multiplying both the shift and the angle by side makes the two loops mirror images.
    for (const float side : {-1.f, 1.f}) {
        const Vec2 knot = c + Vec2{0, -s * 0.46f};
        const Shape loop =
            rotate_about(ellipse(knot + Vec2{side * s * 0.24f, -s * 0.14f}, {s * 0.26f, s * 0.16f}), knot,
                         side * radians(-25));
        cv.draw(loop, ribbon, palette::outline, w);
        // The dark inner ellipse has the same centre, pivot and angle as its loop, so it stays in
        // the middle of it and reads as the loop's opening.
        cv.fill(rotate_about(ellipse(knot + Vec2{side * s * 0.24f, -s * 0.14f}, {s * 0.12f, s * 0.06f}), knot,
                             side * radians(-25)),
                darken(ribbon, 0.3f));
    }
    const Shape body = rounded_rect(c + Vec2{0, s * 0.28f}, {s * 0.66f, s * 0.56f}, s * 0.08f);
    cv.draw(body, top_lit(c, s, box), palette::outline, w);
    // The ribbon is one tall strip clipped to the box here and to the lid further down, so both
    // pieces line up. The lid's piece is lighter to set it apart.
    cv.fill_clipped(rect(c + Vec2{-s * 0.13f, -s}, c + Vec2{s * 0.13f, s}), ribbon, body);
    const Shape lid = rounded_rect(c + Vec2{0, -s * 0.3f}, {s * 0.78f, s * 0.18f}, s * 0.08f);
    cv.draw(lid, top_lit(c + Vec2{0, -s * 0.3f}, s * 0.2f, lighten(box, 0.1f)), palette::outline, w);
    cv.fill_clipped(rect(c + Vec2{-s * 0.13f, -s}, c + Vec2{s * 0.13f, s}), lighten(ribbon, 0.15f), lid);
    cv.fill(circle(c + Vec2{0, -s * 0.48f}, s * 0.11f), ribbon);
    // The knot's outline is a ring laid over the fill, half inside and half outside the knot's
    // edge.
    cv.fill(onion(circle(c + Vec2{0, -s * 0.48f}, s * 0.11f), w * 0.8f), palette::outline);
}

void draw_star_icon(Canvas& cv, Vec2 c, float s, Color colour) {
    // A star that points up reaches 0.9 s above its centre but only about 0.73 s below it, so it
    // is moved down a little to look centred.
    const Shape st = offset(star(c + Vec2{0, s * 0.06f}, 5, s * 0.9f, s * 0.44f, -pi / 2), s * 0.06f);
    cv.draw(st,
            linear_gradient(c + Vec2{0, -s}, lighten(colour, 0.35f), c + Vec2{0, s}, darken(colour, 0.1f)),
            palette::outline, line_for(s));
    gloss(cv, st, c + Vec2{-s * 0.16f, -s * 0.3f}, {s * 0.14f, s * 0.07f});
}

void draw_heart_icon(Canvas& cv, Vec2 c, float s, Color colour) {
    const Shape h = heart(c + Vec2{0, s * 0.04f}, s * 0.86f);
    cv.draw(h, linear_gradient(c + Vec2{0, -s}, lighten(colour, 0.3f), c + Vec2{0, s}, darken(colour, 0.1f)),
            palette::outline, line_for(s));
    gloss(cv, h, c + Vec2{-s * 0.42f, -s * 0.36f}, {s * 0.18f, s * 0.1f});
}

void draw_crown(Canvas& cv, Vec2 c, float s) {
    std::vector<Vec2> pts = {{-0.8f, 0.5f},  {-0.86f, -0.42f}, {-0.42f, 0.02f}, {0.f, -0.66f},
                             {0.42f, 0.02f}, {0.86f, -0.42f},  {0.8f, 0.5f}};
    for (Vec2& p : pts) {
        p = c + p * s;
    }
    const Shape crown = offset(polygon(pts), s * 0.06f);
    const float w = line_for(s);
    cv.draw(crown, top_lit(c, s * 0.6f, palette::gold), palette::outline, w);
    // The band's lower edge at 0.6 s lies past the crown's bottom at 0.56 s, and clipping trims it
    // to the rounded corners.
    cv.fill_clipped(rect(c + Vec2{-s, s * 0.26f}, c + Vec2{s, s * 0.6f}), palette::gold_dark, crown);
    // These are the three tips from the corner table above, repeated by hand, so the two lists
    // must change together.
    for (const Vec2 p : {Vec2{-0.86f, -0.42f}, Vec2{0.f, -0.66f}, Vec2{0.86f, -0.42f}}) {
        cv.draw(circle(c + p * s, s * 0.12f), palette::white, palette::outline, w * 0.6f);
    }
    cv.draw(circle(c + Vec2{0, s * 0.06f}, s * 0.13f), palette::red, palette::outline, w * 0.6f);
}

}  // namespace asset_gen
