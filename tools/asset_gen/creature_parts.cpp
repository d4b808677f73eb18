/*
 * Paints the parts that sit behind, on and in front of a creature's body, plus the glow, crown and
 * sparkles of special heroes. A painter switches on one enum in Creature for the kind of part,
 * takes anchor points from Body_frame, builds Shapes around them and draws them on the Canvas;
 * nothing is kept between calls. Depth comes purely from call order, so paint_creature runs the
 * tail, wings, paint_top_back and feet before the body, which then hides their roots. Patterns,
 * front tops, arms, accessories and the crown come after it. Coordinates are units of the 256-wide
 * portrait frame with y pointing down.
 */
#include "creature_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "palette.h"
#include "prng.h"

namespace asset_gen {

namespace {

// Outline width in frame units for the larger parts; small details pass thinner widths so the
// outline does not swallow them.
constexpr float line = 6.f;
constexpr Color bone = rgb(252, 238, 208);
constexpr Color leaf_green = rgb(96, 200, 80);

// Pulls each corner towards the centroid, so the result stays centred inside the original: k = 1
// gives the same triangle and k = 0.5 one of half the size.
Shape shrunk_triangle(Vec2 a, Vec2 b, Vec2 c, float k) {
    const Vec2 m = (a + b + c) / 3.f;
    return triangle(lerp(m, a, k), lerp(m, b, k), lerp(m, c, k));
}

}  // namespace

// Two thin ellipses cross at the centre and are blended where they meet; r = 10 gives arms 10 long
// and 2.2 wide to each side. The slightly larger white copy must go first, so that only its rim
// shows as a halo around the colour.
void paint_twinkle(Canvas& cv, Vec2 c, float r, Color colour) {
    const Shape s = smooth_unite(ellipse(c, {r, r * 0.22f}), ellipse(c, {r * 0.22f, r}), r * 0.2f);
    cv.fill(offset(s, 1.5f), with_alpha(palette::white, 0.7f));
    cv.fill(s, colour);
}

void paint_tail(Canvas& cv, const Creature& c, const Body_frame& f) {
    // The root lies 12 units inside the right edge and 34 above the bottom, so the body painted
    // later covers the join.
    const Vec2 base{f.right_side.x - 12, f.bottom - 34};
    switch (c.tail) {
        case Tail::curly: {
            std::vector<Vec2> pts;
            // Traces 1.1 turns of a spiral while the radius shrinks from 30 to 12, giving 25
            // points.
            for (int i = 0; i <= 24; ++i) {
                const float t = static_cast<float>(i) / 24.f;
                const float a = -pi * 0.9f + t * pi * 2.2f;
                const float r = 30.f - 18.f * t;
                pts.push_back(base + Vec2{26.f + r * std::cos(a) + 6.f, -10.f + r * std::sin(a)});
            }
            // The spiral's own first point falls about 3.5 right of and 19 above the base, so it
            // is replaced to make the tail start at the body.
            pts.front() = base;
            cv.draw(tapered_polyline(pts, 18, 8), c.body_color, palette::outline, line);
            break;
        }
        case Tail::puff:
            cv.draw(circle(base + Vec2{24, 4}, 20), lighten(c.body_color, 0.6f), palette::outline, line);
            break;
        case Tail::devil: {
            const Vec2 tip = base + Vec2{46, -34};
            cv.draw(polyline(quad_bezier(base, base + Vec2{50, 14}, tip), 7), darken(c.body_color, 0.3f),
                    palette::outline, 5.f);
            // The arrowhead is drawn after the stalk, so it covers the stalk's end at the tip.
            cv.draw(offset(triangle(tip + Vec2{-11, 5}, tip + Vec2{11, 5}, tip + Vec2{2, -14}), 2), c.accent,
                    palette::outline, 5.f);
            break;
        }
        // Each value is listed and there is no default, so a compiler that checks switches can
        // report a newly added tail.
        case Tail::none:
        case Tail::count:
            break;
    }
}

// Builds a wing from three overlapping ellipses, each smaller than the one above. Multiplying the
// x offsets and the angle by side mirrors the left wing from the right one. Before rotation the
// top ellipse reaches 16 units inward of the attach point (14 - 30), and the body painted later
// hides that part.
void paint_wings(Canvas& cv, const Creature& c, const Body_frame& f) {
    if (c.limbs != Limbs::wings) {
        return;
    }
    for (const float side : {-1.f, 1.f}) {
        const Vec2 attach = side < 0 ? f.left_side : f.right_side;
        const Vec2 wc = attach + Vec2{side * 14, -22};
        const Shape wing =
            rotate_about(unite({ellipse(wc, {30, 17}), ellipse(wc + Vec2{side * 8, 14}, {24, 12}),
                                ellipse(wc + Vec2{side * 2, 26}, {17, 9})}),
                         wc, side * radians(-28));
        cv.draw(wing, lighten(c.accent, 0.45f), palette::outline, line);
    }
}

// Handles the tops whose roots must disappear behind the head. Roots get a negative height in
// on_head and tips a positive one, so a gap cannot open between part and body as long as the body
// is painted afterwards. Unicorn horns and mushroom caps do nothing here, because paint_top_front
// draws them over the body.
void paint_top_back(Canvas& cv, const Creature& c, const Body_frame& f) {
    const Color fur = c.body_color;
    switch (c.top) {
        case Top::cat_ears:
            for (const float side : {-1.f, 1.f}) {
                const Vec2 a = on_head(f, side * 12, -8);
                const Vec2 b = on_head(f, side * 62, -8);
                const Vec2 apex = on_head(f, side * 40, 44);
                cv.draw(offset(triangle(a, apex, b), 5), fur, palette::outline, line);
                // The inner ear is the same triangle at half size, so it follows the outer ear if
                // the corners move.
                cv.fill(offset(shrunk_triangle(a, apex, b, 0.5f), 3), lighten(c.accent, 0.35f));
            }
            break;
        case Top::bunny_ears:
            for (const float side : {-1.f, 1.f}) {
                const Vec2 base = on_head(f, side * 22, -18);
                const Vec2 tip = on_head(f, side * 30, 72);
                cv.draw(round_cone(base, tip, 17, 15), fur, palette::outline, line);
                // The lining runs from 30% to 92% of the ear's length, which leaves a fur border
                // at the tip and keeps its lower end near the head.
                cv.fill(round_cone(lerp(base, tip, 0.3f), lerp(base, tip, 0.92f), 7, 8),
                        lighten(c.accent, 0.4f));
            }
            break;
        case Top::horns:
            for (const float side : {-1.f, 1.f}) {
                const Vec2 p0 = on_head(f, side * 40, -10);
                // The control point lies further out than the tip (34 against 20), so the horn
                // bulges outwards before it curves up.
                const Vec2 p1 = p0 + Vec2{side * 34, -6};
                const Vec2 p2 = p0 + Vec2{side * 20, -52};
                cv.draw(tapered_polyline(quad_bezier(p0, p1, p2, 12), 28, 8), bone, palette::outline, line);
            }
            break;
        case Top::antennae:
            for (const float side : {-1.f, 1.f}) {
                const Vec2 base = on_head(f, side * 16, -10);
                const Vec2 tip = on_head(f, side * 30, 46);
                // The control point leans 8 units towards the middle, so the stalk rises inwards
                // first and then sweeps out to its tip.
                cv.draw(polyline(quad_bezier(base, base + Vec2{-side * 8, -34}, tip), 5), darken(fur, 0.25f),
                        palette::outline, 4.f);
                cv.draw(circle(tip, 11), c.accent, palette::outline, line);
                cv.fill(circle(tip + Vec2{-3, -4}, 3.5f), palette::shine);
            }
            break;
        case Top::sprout: {
            const Vec2 base = on_head(f, 0, -10);
            const Vec2 tip = on_head(f, 0, 30) + Vec2{4, 0};
            cv.draw(polyline(quad_bezier(base, base + Vec2{-8, -20}, tip), 6), leaf_green, palette::outline,
                    4.f);
            // Both leaves turn about the stem's tip rather than their own centres, so their inner
            // ends stay together there while the outer ends lift.
            cv.draw(rotate_about(ellipse(tip + Vec2{-18, -4}, {18, 9}), tip, radians(20)), leaf_green,
                    palette::outline, 5.f);
            cv.draw(rotate_about(ellipse(tip + Vec2{18, -4}, {18, 9}), tip, radians(-20)),
                    lighten(leaf_green, 0.2f), palette::outline, 5.f);
            break;
        }
        case Top::crest:
            // The value a is both the spike's position and its lean: at 30 the apex moves out to
            // 34.5 and is 32 high, while the middle spike stands straight at 42. Comparing with
            // 0.f is exact because a comes straight from the list.
            for (const float a : {-30.f, 0.f, 30.f}) {
                const Vec2 l = on_head(f, a - 13, -10);
                const Vec2 r = on_head(f, a + 13, -10);
                const Vec2 apex = on_head(f, a * 1.15f, a == 0.f ? 42.f : 32.f);
                cv.draw(offset(triangle(l, apex, r), 4), c.accent, palette::outline, line);
            }
            break;
        case Top::bear_ears:
            for (const float side : {-1.f, 1.f}) {
                // The centre is just below the head's edge, so the body hides roughly the lower
                // half of the circle.
                const Vec2 e = on_head(f, side * 44, -2);
                cv.draw(circle(e, 24), fur, palette::outline, line);
                cv.fill(circle(e + Vec2{0, 2}, 12), lighten(c.accent, 0.4f));
            }
            break;
        case Top::tuft:
            // Works like the crest but fans out more: a root at 22 ends in a tip at 37.4.
            for (const float a : {-22.f, 0.f, 22.f}) {
                const Vec2 base = on_head(f, a, -12);
                const Vec2 tip = on_head(f, a * 1.7f, a == 0.f ? 36.f : 24.f);
                cv.draw(round_cone(base, tip, 15, 3), darken(fur, 0.12f), palette::outline, line);
            }
            break;
        case Top::none:
        case Top::unicorn:
        case Top::mushroom_cap:
        case Top::count:
            break;
    }
}

void paint_feet(Canvas& cv, const Creature& c, const Body_frame& f) {
    if (!f.has_feet) {
        return;
    }
    for (const float side : {-1.f, 1.f}) {
        // 128 is the middle of the frame, and squash widens the stance with the body: at 1.2 the
        // feet stand 36 units to each side, at x = 92 and 164. They reach 5 units below f.bottom
        // (-8 + 13).
        const Vec2 foot{128 + side * 30 * c.squash, f.bottom - 8};
        cv.draw(ellipse(foot, {22, 13}), darken(c.body_color, 0.16f), palette::outline, line);
    }
}

// Paints markings on a body part that is already drawn. The caller chooses clip: for creatures
// with a separate lower body, the belly and heart go on that part and the others on the
// silhouette. The generator is seeded afresh from detail_seed on each call, so a hero's portrait
// and icon get the same spots.
void paint_pattern(Canvas& cv, const Creature& c, const Body_frame& f, const Shape& clip) {
    Prng rng(c.detail_seed);
    switch (c.pattern) {
        case Pattern::belly:
            cv.fill_clipped(ellipse(f.belly, f.belly_radii), c.belly_color, clip);
            break;
        case Pattern::spots: {
            int placed = 0;
            // Picks random places and keeps those that fit, up to six; the limit of 400 tries ends
            // the loop on small bodies, which may then have fewer. Spots are not checked against
            // each other and can overlap.
            for (int tries = 0; tries < 400 && placed < 6; ++tries) {
                const Box& b = clip.bounds;
                // Braces fix the order of evaluation, x before y. Adding, removing or reordering
                // draws here would move the spots of existing heroes.
                const Vec2 p{rng.uniform(b.x0, b.x1), rng.uniform(b.y0, b.y1)};
                const float r = rng.uniform(7.f, 13.f);
                // Distance is negative inside the shape. A spot with r = 10 must have its centre
                // at least 4 units inside the edge, so up to 6 units can be clipped off, and at
                // least 68 units from a point just below the face centre, which keeps the features
                // clear.
                if (clip.distance(p) > -r * 0.4f || length(p - (f.face + Vec2{0, 14})) < 58.f + r) {
                    continue;
                }
                cv.fill_clipped(circle(p, r), with_alpha(c.accent, 0.9f), clip);
                ++placed;
            }
            break;
        }
        case Pattern::stripes: {
            const Color stripe = darken(c.body_color, 0.3f);
            // Three stripes start above the head's edge, where clipping trims them flush with the
            // outline, and taper as they run down.
            for (const float a : {-28.f, 0.f, 28.f}) {
                cv.fill_clipped(tapered_polyline({on_head(f, a, 6), on_head(f, a * 0.9f, -24)}, 12, 3),
                                stripe, clip);
            }
            for (const float side : {-1.f, 1.f}) {
                const Vec2 s = side < 0 ? f.left_side : f.right_side;
                // Two stripes on each flank, 16 units apart, point inwards and slightly down;
                // -side turns the offset towards the middle.
                for (int k = 0; k < 2; ++k) {
                    const Vec2 a = s + Vec2{-side * 2, static_cast<float>(k) * 16.f - 6.f};
                    cv.fill_clipped(tapered_polyline({a, a + Vec2{-side * 24, 4}}, 11, 3), stripe, clip);
                }
            }
            break;
        }
        case Pattern::two_tone: {
            // The colour change sits 30 units above the face centre, and everything in clip above
            // it takes the accent.
            const float y0 = f.face.y - 30.f;
            std::vector<Shape> edge{rect({0, 0}, {256, y0})};
            // Circles centred on the boundary give it a scalloped lower edge. Fourteen of them 20
            // units apart run from x = 0 to 260, enough to span the frame, and clip trims the
            // excess.
            for (int i = 0; i < 14; ++i) {
                edge.push_back(circle({static_cast<float>(i) * 20.f, y0}, 9));
            }
            cv.fill_clipped(unite(edge), darken(c.accent, 0.05f), clip);
            break;
        }
        case Pattern::freckles: {
            const Color dot = darken(c.body_color, 0.35f);
            // These dots are placed from face_width alone and do not use clip.
            for (const float side : {-1.f, 1.f}) {
                const Vec2 cheek = f.face + Vec2{side * (f.face_width + 14), 12};
                cv.fill(circle(cheek + Vec2{-4, 0}, 2.4f), dot);
                cv.fill(circle(cheek + Vec2{4, -2}, 2.4f), dot);
                cv.fill(circle(cheek + Vec2{0, 5}, 2.4f), dot);
            }
            break;
        }
        case Pattern::heart_mark:
            cv.fill_clipped(heart(f.belly + Vec2{0, 2}, 13), lighten(c.accent, 0.2f), clip);
            break;
        case Pattern::none:
        case Pattern::count:
            break;
    }
}

// Draws the tops that sit over the head, so it must run after the body is painted; for other tops
// it does nothing.
void paint_top_front(Canvas& cv, const Creature& c, const Body_frame& f) {
    if (c.top == Top::unicorn) {
        const Vec2 base = on_head(f, 0, -16);
        const Shape horn = offset(triangle(base + Vec2{-13, 0}, base + Vec2{13, 0}, base + Vec2{0, -52}), 3);
        const Color gold = rgb(255, 224, 130);
        cv.draw(horn, gold, palette::outline, line);
        for (int k = 0; k < 3; ++k) {
            // Grooves sit 10, 23 and 36 units above the base. They are wider than the horn and
            // slanted, and clipping to the horn cuts them to its width.
            const float y = base.y - 10.f - static_cast<float>(k) * 13.f;
            cv.fill_clipped(capsule({base.x - 16, y + 5}, {base.x + 16, y - 5}, 2), darken(gold, 0.25f),
                            horn);
        }
    } else if (c.top == Top::mushroom_cap) {
        const float top = f.head_centre.y - f.head_radius;
        const Vec2 cc{f.head_centre.x, top + 24};
        // The ellipse is cut off 6 units below its centre to give the cap a flat underside, then
        // grown by 3. A head radius of 60 makes it 72 wide to each side before growing.
        const Shape cap =
            offset(intersect(ellipse(cc, {f.head_radius * 0.9f + 18, 46}), rect({0, 0}, {256, top + 30})), 3);
        const Color red = rgb(236, 70, 80);
        cv.draw(cap, linear_gradient({0, top - 20}, lighten(red, 0.15f), {0, top + 30}, red),
                palette::outline, line);
        cv.fill_clipped(circle(cc + Vec2{-30, -20}, 11), palette::white, cap);
        cv.fill_clipped(circle(cc + Vec2{14, -32}, 8), palette::white, cap);
        cv.fill_clipped(circle(cc + Vec2{44, -8}, 9), palette::white, cap);
        cv.fill_clipped(circle(cc + Vec2{-6, -4}, 6), palette::white, cap);
    }
}

// Arms start inside the body's edge and are painted over it, so they read as being in front. With
// arms_up only the right arm is raised; the left one hangs exactly as in feet_arms.
void paint_arms(Canvas& cv, const Creature& c, const Body_frame& f) {
    const Color arm = darken(c.body_color, 0.06f);
    if (c.limbs == Limbs::feet_arms) {
        for (const float side : {-1.f, 1.f}) {
            const Vec2 s = side < 0 ? f.left_side : f.right_side;
            cv.draw(capsule(s + Vec2{-side * 8, -2}, s + Vec2{side * 10, 20}, 11), arm, palette::outline,
                    5.f);
        }
    } else if (c.limbs == Limbs::arms_up) {
        cv.draw(capsule(f.left_side + Vec2{8, -2}, f.left_side + Vec2{-10, 20}, 11), arm, palette::outline,
                5.f);
        cv.draw(capsule(f.right_side + Vec2{-8, 0}, f.right_side + Vec2{16, -30}, 11), arm, palette::outline,
                5.f);
    }
}

// Runs after the face, so glasses cover the eyes and a scarf or hat lies over whatever it
// overlaps.
void paint_accessory(Canvas& cv, const Creature& c, const Body_frame& f) {
    switch (c.accessory) {
        case Accessory::bow: {
            const Vec2 b = on_head(f, 40, -8);
            const Shape wings = unite(offset(triangle(b, b + Vec2{-24, -14}, b + Vec2{-22, 14}), 4),
                                      offset(triangle(b, b + Vec2{24, -14}, b + Vec2{22, 14}), 4));
            cv.draw(wings, c.trim, palette::outline, 5.f);
            // The knot goes last to cover the point where both loops meet.
            cv.draw(circle(b, 7), darken(c.trim, 0.15f), palette::outline, 4.f);
            break;
        }
        case Accessory::scarf:
        case Accessory::bell_collar: {
            const float y = f.neck;
            const bool scarf = c.accessory == Accessory::scarf;
            const float h = scarf ? 10.f : 6.f;
            // The band follows the body's own width at that height, so it wraps every body shape.
            const Shape& around = f.has_lower ? f.lower : f.silhouette;
            // The strip is made 3 units thinner on each side because the offset adds them back: a
            // scarf with h = 10 cuts at y ± 7 and ends at y ± 10. The same offset pushes the ends
            // just past the body's outline.
            const Shape band = offset(intersect(around, rect({0, y - h + 3}, {256, y + h - 3})), 3);
            // Keeps the hanging end 30 units inside the band's right bound but no further right
            // than 160: a bound of 180 gives 150, one of 200 gives 160.
            const float right = std::min(band.bounds.x1 - 30.f, 160.f);
            if (scarf) {
                const Shape tail =
                    rotate_about(rounded_rect({right, y + 20}, {9, 20}, 8), {right, y + 4}, radians(-12));
                // Drawn before the band, so the band covers its upper end like a knot.
                cv.draw(tail, darken(c.trim, 0.1f), palette::outline, 5.f);
            }
            cv.draw(band, c.trim, palette::outline, 5.f);
            if (scarf) {
                // Seven stripes centred from x = 62 to 194 are cut taller than the band; clipping
                // fits them to it and drops those beyond a narrow body.
                for (int k = -3; k <= 3; ++k) {
                    const float x = 128.f + static_cast<float>(k) * 22.f;
                    cv.fill_clipped(rect({x - 4, y - h - 4}, {x + 4, y + h + 4}), lighten(c.trim, 0.4f),
                                    band);
                }
            } else {
                // The bell's top edge is 2 units below the neck line and the band reaches 6, so
                // the bell overlaps the band and hangs from it.
                const Vec2 bell{128, y + 12};
                cv.draw(circle(bell, 10), palette::gold, palette::outline, 4.f);
                cv.fill(capsule(bell + Vec2{-4, 3}, bell + Vec2{4, 3}, 1.5f), palette::outline);
                cv.fill(circle(bell + Vec2{-3, -4}, 3), palette::shine);
            }
            break;
        }
        case Accessory::glasses: {
            // Lenses grow with the eyes: an eye_scale of 1.2 gives a radius of 25.2.
            const float r = 21.f * c.eye_scale;
            for (const float side : {-1.f, 1.f}) {
                const Vec2 e = f.face + Vec2{side * f.face_width, 0};
                cv.fill(circle(e, r), with_alpha(palette::white, 0.22f));
                cv.fill(onion(circle(e, r), 5), palette::outline);
            }
            // The radius is half the gap between the lenses, for example 9 when face_width is 30
            // and r is 21, so the bridge spans just that gap. Negative angles point up, which
            // makes it arch.
            cv.fill(polyline(arc_points(f.face + Vec2{0, 4}, f.face_width - r, -pi * 0.85f, -pi * 0.15f), 5),
                    palette::outline);
            break;
        }
        case Accessory::flower: {
            const Vec2 fc = on_head(f, -42, -6);
            for (int i = 0; i < 5; ++i) {
                // Subtracting a quarter turn puts the first petal at the top; the centre is drawn
                // last to cover the petals' inner edges.
                const Vec2 p = polar(fc, 11, 2.f * pi * static_cast<float>(i) / 5.f - pi / 2);
                cv.draw(circle(p, 9), c.trim, palette::outline, 4.f);
            }
            cv.draw(circle(fc, 7), palette::gold, palette::outline, 4.f);
            break;
        }
        case Accessory::bandage: {
            const Vec2 at = f.face + Vec2{f.face_width + 22, 16};
            const Shape plaster = rotate_about(rounded_rect(at, {16, 6}, 6), at, radians(-30));
            cv.draw(plaster, rgb(250, 214, 170), palette::outline, 3.5f);
            // The pad turns about the same point by the same angle as the plaster, so the two stay
            // aligned.
            cv.fill(rotate_about(rounded_rect(at, {5, 5}, 2), at, radians(-30)), rgb(236, 180, 140));
            break;
        }
        case Accessory::top_hat: {
            const Vec2 base = on_head(f, 10, -14);
            const float tilt = radians(12);
            const Color hat = rgb(70, 54, 100);
            // Crown, ribbon and brim all turn about base, so the hat tilts as one piece; a
            // different pivot for one would pull it apart.
            const Shape crown = rotate_about(rounded_rect(base + Vec2{0, -22}, {22, 24}, 6), base, tilt);
            const Shape brim = rotate_about(rounded_rect(base, {36, 6}, 6), base, tilt);
            cv.draw(crown, hat, palette::outline, line);
            // The ribbon is cut 2 units wider than the crown on each side and clipped to it, so it
            // meets both edges.
            cv.fill_clipped(rotate_about(rect(base + Vec2{-24, -14}, base + Vec2{24, -6}), base, tilt),
                            c.trim, crown);
            // The brim comes after the crown to hide its lower edge.
            cv.draw(brim, hat, palette::outline, line);
            break;
        }
        case Accessory::star_clip: {
            const Vec2 s = on_head(f, -38, -8);
            cv.draw(star(s, 5, 15, 7, -pi / 2), palette::gold, palette::outline, 4.f);
            break;
        }
        case Accessory::none:
        case Accessory::count:
            break;
    }
}

// Must be painted before the creature. hero_portrait calls it before changing the view, so the
// glow keeps its full size even when the creature is shrunk to fit.
void paint_aura(Canvas& cv) {
    const Vec2 c{128, 132};
    cv.fill(circle(c, 118), radial_gradient(c, 118, rgb(255, 226, 120, 0.75f), rgb(255, 210, 80, 0.f)));
    for (int i = 0; i < 16; ++i) {
        const float a = 2.f * pi * static_cast<float>(i) / 16.f;
        // Sixteen rays, each 0.18 radians wide, are made longer than needed; clipping to the
        // circle gives them a rounded end at 120 units.
        const Shape ray = triangle(c, polar(c, 150, a - 0.09f), polar(c, 150, a + 0.09f));
        cv.fill_clipped(ray, rgb(255, 236, 150, 0.35f), circle(c, 120));
    }
}

void paint_crown(Canvas& cv, const Body_frame& f) {
    const Vec2 b = on_head(f, -6, -18);
    const float tilt = radians(-8);
    std::vector<Vec2> pts = {{-30, 0}, {-32, -30}, {-16, -14}, {0, -38}, {16, -14}, {32, -30}, {30, 0}};
    for (Vec2& p : pts) {
        // Points are turned about the origin while still relative to b, and only then moved to the
        // head; the other order would swing the crown away.
        p = b + rotate(p, tilt);
    }
    const Shape crown = offset(polygon(pts), 3);
    cv.draw(crown, linear_gradient(b + Vec2{0, -40}, rgb(255, 240, 150), b, palette::gold_dark),
            palette::outline, line);
    // These are the three peaks from pts, turned by the same tilt. If a peak moves there, it must
    // move here too or its ball floats free.
    for (const Vec2 off : {Vec2{-32, -30}, Vec2{0, -38}, Vec2{32, -30}}) {
        cv.draw(circle(b + rotate(off, tilt), 5), palette::white, palette::outline, 3.f);
    }
    cv.draw(circle(b + rotate(Vec2{0, -12}, tilt), 6), rgb(240, 60, 90), palette::outline, 3.f);
}

// Positions are fixed in the frame, near its sides, so the view has to be reset after a shrunken
// creature; hero_portrait does this first.
void paint_sparkles(Canvas& cv) {
    paint_twinkle(cv, {36, 70}, 13, palette::gold);
    paint_twinkle(cv, {220, 56}, 10, palette::white);
    paint_twinkle(cv, {222, 196}, 12, palette::gold);
    paint_twinkle(cv, {30, 190}, 9, palette::white);
}

}  // namespace asset_gen
