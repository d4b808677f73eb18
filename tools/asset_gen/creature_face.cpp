/*
 * Paints faces in two passes: eye stalks for behind the body, then cheeks, eyes and mouth in
 * front. Both passes take the stalk ends from one helper, so the eyes land exactly on the stalks.
 * Other parts are placed relative to the centre of the eye line in the body frame. Within a part,
 * later fills cover earlier ones, and shapes inside an eye or mouth are mostly clipped to it.
 */
#include "creature_face.h"

#include "palette.h"

namespace asset_gen {

namespace {

constexpr float thin = 3.5f;  // outline of small face parts
constexpr Color mouth_inside = rgb(124, 30, 58);
constexpr Color tongue_pink = rgb(255, 120, 140);
constexpr Color pupil = rgb(30, 18, 46);

// Both highlights scale with r. For r 10 the large one has radius 2.6 and sits up and to the left;
// the small one has radius 1.2 and sits down and to the right.
void shine(Canvas& cv, Vec2 c, float r) {
    cv.fill(circle(c + Vec2{-r * 0.3f, -r * 0.34f}, r * 0.26f), palette::white);
    cv.fill(circle(c + Vec2{r * 0.28f, r * 0.3f}, r * 0.12f), palette::white);
}

void shiny_eye(Canvas& cv, Vec2 c, float r, Color iris) {
    const Shape white = ellipse(c, {r * 0.92f, r});
    cv.draw(white, palette::white, palette::outline, thin);
    // The iris sits slightly right of and below the centre. Both eyes use the same shift, so they
    // look the same way. The lowest point of the iris is 0.84 r below the centre, still inside the
    // white.
    const Vec2 ic = c + Vec2{r * 0.06f, r * 0.14f};
    cv.fill_clipped(circle(ic, r * 0.7f), radial_gradient(ic, r * 0.7f, lighten(iris, 0.25f), iris), white);
    cv.fill_clipped(circle(ic, r * 0.38f), pupil, white);
    shine(cv, ic, r * 0.9f);
}

// Separate radii let one routine draw near-round dots and tall ovals. The highlights take their
// size from the width alone and so stay circular.
void dot_eye(Canvas& cv, Vec2 c, Vec2 radii) {
    cv.fill(ellipse(c, radii), pupil);
    cv.fill(circle(c + Vec2{-radii.x * 0.3f, -radii.y * 0.4f}, radii.x * 0.38f), palette::white);
    cv.fill(circle(c + Vec2{radii.x * 0.3f, radii.y * 0.35f}, radii.x * 0.16f), palette::white);
}

void star_eye(Canvas& cv, Vec2 c, float r, Color iris) {
    const Shape white = ellipse(c, {r * 0.92f, r});
    cv.draw(white, palette::white, palette::outline, thin);
    // Two stars share a centre, the gold one about half the size of the other. The angle -pi / 2
    // points a tip upwards, because y grows downwards.
    cv.fill_clipped(star(c + Vec2{0, r * 0.08f}, 5, r * 0.78f, r * 0.36f, -pi / 2), lighten(iris, 0.1f),
                    white);
    cv.fill_clipped(star(c + Vec2{0, r * 0.08f}, 5, r * 0.4f, r * 0.18f, -pi / 2), palette::gold, white);
    shine(cv, c, r * 0.8f);
}

// eye_scale changes the size of the eyes but not their distance, which face_width already holds.
// The tightest big_shiny case still fits: a half width of 17 * 1.15 * 0.92, about 18, against a
// half distance of 24 * 0.9 = 21.6.
void paint_eyes(Canvas& cv, const Creature& c, const Body_frame& f) {
    const float s = c.eye_scale;
    const Vec2 left = f.face + Vec2{-f.face_width, 0};
    const Vec2 right = f.face + Vec2{f.face_width, 0};
    switch (c.eyes) {
        case Eyes::dots:
            dot_eye(cv, left, Vec2{8, 10} * s);
            dot_eye(cv, right, Vec2{8, 10} * s);
            break;
        case Eyes::big_shiny:
            shiny_eye(cv, left, 17 * s, c.iris);
            shiny_eye(cv, right, 17 * s, c.iris);
            break;
        case Eyes::cyclops:
            shiny_eye(cv, f.face + Vec2{0, -4}, 27 * s, c.iris);
            break;
        case Eyes::three:
            // The outer eyes move apart and down while the third moves up, which makes room for it
            // between them.
            shiny_eye(cv, left + Vec2{-6, 6}, 12 * s, c.iris);
            shiny_eye(cv, right + Vec2{6, 6}, 12 * s, c.iris);
            shiny_eye(cv, f.face + Vec2{0, -14}, 13 * s, c.iris);
            break;
        case Eyes::happy_arcs:
            for (const Vec2 e : {left, right}) {
                // Negative angles run over the top of the circle, so the arc bulges upwards like a
                // closed, smiling eye.
                cv.fill(polyline(arc_points(e + Vec2{0, 6}, 11 * s, -pi * 0.92f, -pi * 0.08f), 6), pupil);
            }
            break;
        case Eyes::tall_ovals:
            dot_eye(cv, left, Vec2{9, 16} * s);
            dot_eye(cv, right, Vec2{9, 16} * s);
            break;
        // paint_face draws these eyes at the stalk tips and does not call this function for them.
        case Eyes::stalks:
            break;
        case Eyes::determined:
            shiny_eye(cv, left, 14 * s, c.iris);
            shiny_eye(cv, right, 14 * s, c.iris);
            // The inner end of each brow is 7 units lower than the outer one, which gives the
            // stern look. The right brow mirrors the left, and neither follows eye_scale.
            cv.fill(capsule(left + Vec2{-12, -24}, left + Vec2{10, -17}, 4), pupil);
            cv.fill(capsule(right + Vec2{12, -24}, right + Vec2{-10, -17}, 4), pupil);
            break;
        case Eyes::starry:
            star_eye(cv, left, 16 * s, c.iris);
            star_eye(cv, right, 16 * s, c.iris);
            break;
        case Eyes::wink:
        case Eyes::count:
            shiny_eye(cv, left, 16 * s, c.iris);
            // The bent line has its point towards the nose and opens outwards.
            cv.fill(polyline({right + Vec2{9, -8}, right + Vec2{-6, 0}, right + Vec2{9, 8}}, 6), pupil);
            break;
    }
}

void smile_line(Canvas& cv, Vec2 m, float half_width) {
    // The arc is the lower part of a circle whose centre is raised above m. For a half width of 15
    // the centre lies 10.5 above m and the lowest point 4.5 below it. The ends stop about 11.6 to
    // either side, so the line is narrower than the parameter suggests.
    cv.fill(polyline(arc_points(m + Vec2{0, -half_width * 0.7f}, half_width, pi * 0.22f, pi * 0.78f), 5),
            pupil);
}

void paint_mouth(Canvas& cv, const Creature& c, const Body_frame& f) {
    // The single eye reaches up to about 27 units below the eye line, so its mouth moves down from
    // 32 to 40.
    const Vec2 m = f.face + Vec2{0, (c.eyes == Eyes::cyclops ? 40.f : 32.f)};
    switch (c.mouth) {
        case Mouth::smile:
            smile_line(cv, m, 15);
            break;
        case Mouth::open: {
            const Shape mouth =
                intersect(ellipse(m + Vec2{0, -1}, {16, 15}), rect(m + Vec2{-20, -5}, m + Vec2{20, 20}));
            cv.draw(offset(mouth, 1.f), mouth_inside, palette::outline, thin);
            // The tongue is clipped to the mouth before its 1 unit offset, so a thin dark rim
            // stays visible around it.
            cv.fill_clipped(circle(m + Vec2{2, 14}, 10), tongue_pink, mouth);
            break;
        }
        case Mouth::fangs:
            for (const float side : {-1.f, 1.f}) {
                const Vec2 b = m + Vec2{side * 9, -1};
                cv.draw(offset(triangle(b + Vec2{-3, 0}, b + Vec2{3, 0}, b + Vec2{0, 7}), 1.f),
                        palette::white, palette::outline, 2.5f);
            }
            // Drawn after the fangs to cover their upper edges: at 9 units to either side the
            // curve passes 1.5 above m, right where the fangs begin.
            cv.fill(polyline(quad_bezier(m + Vec2{-18, -6}, m + Vec2{0, 6}, m + Vec2{18, -6}), 5), pupil);
            break;
        case Mouth::cat:
            cv.fill(polyline(arc_points(m + Vec2{-7, -5}, 7, pi * 0.05f, pi * 0.95f), 4.5f), pupil);
            cv.fill(polyline(arc_points(m + Vec2{7, -5}, 7, pi * 0.05f, pi * 0.95f), 4.5f), pupil);
            break;
        case Mouth::small_o:
            cv.draw(ellipse(m, {7, 8}), mouth_inside, palette::outline, thin);
            break;
        case Mouth::toothy: {
            const Shape teeth = rounded_rect(m, {19, 9}, 8);
            cv.draw(teeth, palette::white, palette::outline, thin);
            cv.fill_clipped(rect(m + Vec2{-20, -1}, m + Vec2{20, 1}), palette::outline, teeth);
            for (const float x : {-7.f, 7.f}) {
                cv.fill_clipped(rect(m + Vec2{x - 1, -9}, m + Vec2{x + 1, 9}), palette::outline, teeth);
            }
            break;
        }
        case Mouth::beak: {
            const Color beak = rgb(255, 170, 40);
            const Shape upper = offset(triangle(m + Vec2{-14, -10}, m + Vec2{14, -10}, m + Vec2{0, 6}), 3);
            const Shape lower = offset(triangle(m + Vec2{-9, 2}, m + Vec2{9, 2}, m + Vec2{0, 12}), 2);
            // The lower half goes first because the upper one overlaps it between 2 and 6 units
            // below m.
            cv.draw(lower, darken(beak, 0.2f), palette::outline, thin);
            cv.draw(upper, beak, palette::outline, thin);
            cv.fill(ellipse(m + Vec2{-4, -7}, {4, 2}), palette::shine);
            break;
        }
        case Mouth::tongue:
        case Mouth::count:
            cv.draw(ellipse(m + Vec2{6, 5}, {7, 8}), tongue_pink, palette::outline, thin);
            cv.fill(polyline({m + Vec2{6, 0}, m + Vec2{6, 7}}, 2), darken(tongue_pink, 0.2f));
            smile_line(cv, m, 15);
            break;
    }
}

void paint_cheeks(Canvas& cv, const Creature& c, const Body_frame& f) {
    if (!c.blush) {
        return;
    }
    // Cheeks stay 20 units outside the eyes, so they follow the eye spread.
    const float dx = f.face_width + 20;
    for (const float side : {-1.f, 1.f}) {
        cv.fill(ellipse(f.face + Vec2{side * dx, 20}, {11, 7}), palette::blush);
    }
}

// Side is -1 for left and 1 for right. With a head radius of 76 the tip is 116 from the head
// centre, about 47 to the side and 106 up.
Vec2 stalk_tip(const Body_frame& f, float side) {
    return on_head(f, side * 24.f, 40.f);
}

}  // namespace

void paint_face_back(Canvas& cv, const Creature& c, const Body_frame& f) {
    if (c.eyes != Eyes::stalks) {
        return;
    }
    for (const float side : {-1.f, 1.f}) {
        // The root starts 14 units inside the head circle, so a body painted later hides the open
        // end.
        const Vec2 base = on_head(f, side * 16.f, -14.f);
        const Vec2 tip = stalk_tip(f, side);
        const Shape stalk = polyline(quad_bezier(base, base + Vec2{side * 4, -30}, tip), 10);
        cv.draw(stalk, c.body_color, palette::outline, 5.f);
    }
}

void paint_face(Canvas& cv, const Creature& c, const Body_frame& f) {
    paint_cheeks(cv, c, f);
    if (c.eyes == Eyes::stalks) {
        for (const float side : {-1.f, 1.f}) {
            shiny_eye(cv, stalk_tip(f, side), 16 * c.eye_scale, c.iris);
        }
    } else {
        paint_eyes(cv, c, f);
    }
    paint_mouth(cv, c, f);
}

}  // namespace asset_gen
