// Objects of the balloon, crossbow, planet and card games, and the shared pickups.
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "glyphs.h"
#include "icons.h"
#include "minigame_art.h"
#include "palette.h"

namespace asset_gen {

namespace {

// Outline width of the main bodies. Small details pass thinner values of their own, so that the
// outline does not swamp them.
constexpr float line = 6.f;

// Shades a round body as if lit from the upper left. The highlight sits about 0.53 r from the
// centre, so the farthest rim point is about 1.53 r away and the 1.6 r reach covers the whole
// disc. For c = (80, 80) and r = 70 the highlight is at (55.5, 52) and the reach is 112.
Paint lit(Vec2 c, float r, Color colour) {
    return radial_gradient(c + Vec2{-r * 0.35f, -r * 0.4f}, r * 1.6f, lighten(colour, 0.4f),
                           darken(colour, 0.12f));
}

// The ellipse turns about its own centre, so `at` stays its middle whatever the angle. Clipping to
// `on` keeps the shine from spilling past the body it lies on.
void gloss(Canvas& cv, const Shape& on, Vec2 at, Vec2 radii, float deg = -30.f) {
    cv.fill_clipped(rotate_about(ellipse(at, radii), at, radians(deg)), palette::shine, on);
}

// The small circle at the bottom is blended into the ellipse, which draws the balloon out into a
// neck instead of leaving a crease where the two meet.
Shape balloon_body() {
    return smooth_unite(ellipse({80, 80}, {62, 70}), circle({80, 136}, 16), 22);
}

// Thirteen points trace one full sine period, swinging 5 pixels to either side of x = 80 while y
// runs from 162 to 204. The start lies just inside the knot, which is painted afterwards and hides
// it.
void balloon_string(Canvas& cv) {
    std::vector<Vec2> pts;
    for (int k = 0; k <= 12; ++k) {
        const float t = static_cast<float>(k) / 12.f;
        pts.push_back({80.f + 5.f * std::sin(t * 2.f * pi), 162.f + t * 42.f});
    }
    cv.fill(polyline(pts, 3.f), palette::outline);
}

// Painted from back to front: string, knot, then body. The knot's tip at y = 150 disappears under
// the neck, so the three read as one object.
void balloon_of(Canvas& cv, Color colour) {
    balloon_string(cv);
    cv.draw(offset(triangle({80, 150}, {70, 164}, {90, 164}), 2), darken(colour, 0.1f), palette::outline,
            4.f);
    const Shape body = balloon_body();
    cv.draw(body, lit({80, 80}, 70, colour), palette::outline, line);
    gloss(cv, body, {52, 46}, {16, 9}, -45);
    cv.fill_clipped(circle({42, 72}, 5), palette::shine, body);
}

}  // namespace

void paint_balloon(Canvas& cv, Color colour) {
    balloon_of(cv, colour);
}

void paint_bomb_balloon(Canvas& cv) {
    // The bomb disc below repeats this colour, so it looks printed in the balloon's own tone on
    // the white patch.
    balloon_of(cv, rgb(74, 62, 96));
    // A little warning bomb printed on it.
    const Vec2 c{80, 88};
    cv.draw(circle(c, 22), palette::white, palette::outline, 4.f);
    cv.fill(circle(c, 15), rgb(74, 62, 96));
    // The fuse runs from (90, 76) to (110, 60), and the twinkle is centred at (112, 58) to sit on
    // its end. Move one and the other has to follow.
    cv.fill(polyline(quad_bezier(c + Vec2{10, -12}, c + Vec2{18, -30}, c + Vec2{30, -28}), 4),
            palette::white);
    paint_twinkle(cv, c + Vec2{32, -30}, 9, palette::gold);
}

void paint_pop(Canvas& cv, Color colour) {
    const Vec2 c{96, 96};
    // The white star below uses the same centre, point count and last argument as this one, so its
    // points line up inside the coloured ones.
    const Shape burst = offset(star(c, 10, 74, 40, 0.2f), 4);
    cv.draw(burst, lighten(colour, 0.3f), palette::outline, line);
    cv.fill(offset(star(c, 10, 46, 26, 0.2f), 3), palette::white);
    for (int i = 0; i < 6; ++i) {
        // Six drops stand 60 degrees apart, starting at 0.5 radians. Each is turned by its own
        // angle so that its long axis points outwards. They reach 86 + 8 = 94 from the centre,
        // which nearly fills the 96 available in a 192 pixel sprite.
        const float a = 2.f * pi * static_cast<float>(i) / 6.f + 0.5f;
        const Vec2 p = polar(c, 86, a);
        cv.draw(rotate_about(ellipse(p, {8, 4}), p, a), colour, palette::outline, 3.f);
    }
}

void paint_bomb(Canvas& cv) {
    const Vec2 c{60, 74};
    // The cap is painted before the body, so the ball covers its lower end and it seems to grow
    // out of the bomb.
    cv.draw(rotate_about(rounded_rect(c + Vec2{28, -34}, {12, 9}, 3), c + Vec2{28, -34}, radians(40)),
            rgb(150, 150, 170), palette::outline, 5.f);
    const Shape body = circle(c, 44);
    cv.draw(body, lit(c, 44, rgb(70, 64, 90)), palette::outline, line);
    gloss(cv, body, c + Vec2{-18, -20}, {12, 7});
    cv.draw(polyline(quad_bezier(c + Vec2{34, -40}, c + Vec2{44, -58}, c + Vec2{58, -52}), 5),
            rgb(210, 180, 130), palette::outline, 3.f);
    cv.fill(offset(star({104, 28}, 8, 17, 7, 0.3f), 1.5f), rgb(255, 150, 40));
    cv.fill(star({104, 28}, 8, 10, 4, 0.f), rgb(255, 240, 120));
}

void paint_boom(Canvas& cv) {
    const Vec2 c{128, 128};
    Shape cloud = circle(c, 70);
    for (int i = 0; i < 9; ++i) {
        const float a = 2.f * pi * static_cast<float>(i) / 9.f;
        // Nine lobes sit 40 degrees apart on the rim, with radii cycling through 36, 44 and 52 so
        // the edge looks uneven. The largest reaches 122 from the centre before blending, close to
        // the 128 half size of its sprite. Merging them all into one shape first gives a single
        // outline round the cloud, with no lines between lobes.
        cloud = smooth_unite(cloud, circle(polar(c, 70, a), 36.f + static_cast<float>(i % 3) * 8.f), 10);
    }
    cv.draw(cloud, radial_gradient(c, 120, rgb(255, 200, 60), rgb(240, 90, 50)), palette::outline, line);
    cv.fill(smooth_unite(circle(c, 44), circle(c + Vec2{30, -20}, 26), 10), rgb(255, 236, 120));
    cv.fill(circle(c + Vec2{-4, 4}, 22), palette::white);
}

void paint_crossbow(Canvas& cv, bool drawn) {
    const Color wood = palette::wood;
    const Color metal = rgb(150, 156, 180);
    const Vec2 tip_l{30, 122};
    const Vec2 tip_r{226, 122};
    // Only the string's middle point moves between the two states, from y = 120 at rest to 196
    // when drawn. Limbs, stock and tips keep their places, so the two pictures can be swapped
    // without a jump.
    const Vec2 nock = drawn ? Vec2{128, 196} : Vec2{128, 120};
    // Limbs first, then the string, then the stock over both.
    const Shape limbs = tapered_polyline(quad_bezier(tip_l, {128, 40}, tip_r, 20), 16, 16);
    cv.draw(limbs, linear_gradient({0, 40}, lighten(metal, 0.3f), {0, 130}, metal), palette::outline, line);
    cv.fill(polyline({tip_l, nock, tip_r}, 4), rgb(250, 240, 220));
    cv.fill(onion(polyline({tip_l, nock, tip_r}, 4), 1.5f), palette::outline);
    const Shape stock = unite(rounded_rect({128, 150}, {16, 90}, 12), rounded_rect({128, 226}, {26, 18}, 10));
    cv.draw(stock, linear_gradient({112, 0}, lighten(wood, 0.25f), {144, 0}, darken(wood, 0.1f)),
            palette::outline, line);
    cv.fill_clipped(rect({124, 70}, {132, 236}), with_alpha(darken(wood, 0.4f), 0.5f), stock);
    cv.draw(circle({128, 84}, 12), metal, palette::outline, 4.f);
    // The bolt has to lie on top of the stock, so it comes after it. Its tail ends at 198, just
    // behind the nock at 196, and the string is painted a second time so that it passes in front
    // of the shaft.
    if (drawn) {
        const Shape shaft = capsule({128, 36}, {128, 198}, 4);
        cv.draw(shaft, rgb(240, 210, 150), palette::outline, 3.f);
        cv.draw(offset(triangle({128, 14}, {116, 44}, {140, 44}), 2), rgb(210, 216, 232), palette::outline,
                4.f);
        cv.fill(polyline({tip_l, nock, tip_r}, 4), rgb(250, 240, 220));
    }
    // The gold caps go on last to hide the ends of the string and limbs.
    for (const Vec2 t : {tip_l, tip_r}) {
        cv.draw(circle(t, 9), palette::gold, palette::outline, 4.f);
    }
}

void paint_arrow(Canvas& cv, bool broken) {
    // Draws one piece of arrow, laid out upright on x = 32 and turned about pivot. Feathers are
    // placed relative to y1, but the head is fixed at y = 10 to 50, so a piece with a head needs
    // y0 inside that range. All parts share pivot and angle and therefore stay joined.
    auto whole = [&](float angle, Vec2 pivot, bool head, bool tail, float y0, float y1) {
        if (tail) {
            // The sign mirrors the feather about the shaft, giving outer edges at x = 12 and x =
            // 52.
            for (const float side : {-1.f, 1.f}) {
                const Shape feather = rotate_about(offset(polygon({{32, y1 - 40},
                                                                   {32 + side * 20, y1 - 18},
                                                                   {32 + side * 20, y1 + 4},
                                                                   {32, y1 - 12}}),
                                                          2),
                                                   pivot, angle);
                cv.draw(feather, palette::red, palette::outline, 4.f);
            }
        }
        cv.draw(rotate_about(capsule({32, y0}, {32, y1}, 5), pivot, angle),
                linear_gradient({26, 0}, rgb(250, 220, 160), {38, 0}, rgb(200, 150, 90)), palette::outline,
                4.f);
        if (head) {
            cv.draw(rotate_about(offset(triangle({32, 10}, {16, 50}, {48, 50}), 3), pivot, angle),
                    linear_gradient({0, 10}, rgb(236, 240, 250), {0, 50}, rgb(150, 158, 186)),
                    palette::outline, 5.f);
        }
    };
    if (!broken) {
        whole(0.f, {32, 128}, true, true, 40, 232);
        return;
    }
    // Each half turns about its own broken end, (32, 120) and (32, 150). Those points stay put
    // while the outer ends swing aside, so the 30 pixel break remains whatever the angles, and the
    // splinter below fits into it.
    whole(radians(-14), {32, 120}, true, false, 40, 120);
    whole(radians(18), {32, 150}, false, true, 150, 232);
    cv.fill(rotate_about(capsule({20, 134}, {26, 140}, 2.5f), {24, 137}, 0.4f), rgb(200, 150, 90));
}

void paint_target(Canvas& cv) {
    const Vec2 c{128, 128};
    cv.fill(circle(c + Vec2{0, 6}, 120), with_alpha(palette::outline, 0.25f));
    const std::vector<Color> rings = {palette::red, palette::white, palette::red, palette::white,
                                      palette::gold};
    // The outer ring is painted here with the thick outline, which is why the loop starts at 1.
    cv.draw(circle(c, 116), palette::red, palette::outline, line);
    for (std::size_t i = 1; i < rings.size(); ++i) {
        // The radii come out as 94, 72, 50 and 28. Discs must go from large to small, since each
        // covers the middle of the one before. The dark disc, 2 pixels larger, is left showing as
        // a thin line between rings.
        const float r = 116.f - static_cast<float>(i) * 22.f;
        cv.fill(circle(c, r + 2.f), with_alpha(palette::outline, 0.8f));
        cv.fill(circle(c, r), rings[i]);
    }
    gloss(cv, circle(c, 116), c + Vec2{-56, -62}, {30, 12});
}

void paint_planet(Canvas& cv) {
    const Vec2 c{128, 128};
    const Shape ball = circle(c, 96);
    // The halo fades to nothing at 116. The ball of radius 96 covers its middle, so only a 20
    // pixel rim of glow shows.
    cv.fill(circle(c, 116), radial_gradient(c, 116, rgb(140, 220, 255, 0.6f), rgb(140, 220, 255, 0.f)));
    cv.draw(ball, lit(c, 96, rgb(70, 150, 240)), palette::outline, line);
    const Color land = rgb(110, 210, 100);
    // Land and clouds are clipped to the ball, so their shapes may run over the horizon and still
    // end on it.
    cv.fill_clipped(
        smooth_unite(ellipse(c + Vec2{-40, -30}, {44, 30}), ellipse(c + Vec2{-20, 20}, {24, 36}), 14), land,
        ball);
    cv.fill_clipped(smooth_unite(ellipse(c + Vec2{52, 24}, {30, 42}), circle(c + Vec2{30, 60}, 20), 10), land,
                    ball);
    cv.fill_clipped(ellipse(c + Vec2{30, -60}, {26, 12}), with_alpha(palette::white, 0.85f), ball);
    cv.fill_clipped(ellipse(c + Vec2{-54, 56}, {20, 9}), with_alpha(palette::white, 0.85f), ball);
    // Taking away a copy shifted up and left leaves a crescent at the lower right, at most about
    // 24 pixels wide, opposite the highlight from lit.
    cv.fill_clipped(subtract(ball, translate(ball, {-16, -18})),
                    with_alpha(darken(rgb(70, 150, 240), 0.5f), 0.35f), ball);
    gloss(cv, ball, c + Vec2{-44, -50}, {24, 12});
}

void paint_shield(Canvas& cv) {
    const Vec2 c{160, 160};
    const Color glow = rgb(120, 230, 255);
    // Clear in the middle and denser towards the rim, so that whatever is shown behind or inside
    // the bubble stays visible.
    cv.fill(circle(c, 150), radial_gradient(c, 150, with_alpha(glow, 0.f), with_alpha(glow, 0.3f)));
    cv.fill(onion(circle(c, 146), 8), with_alpha(glow, 0.85f));
    cv.fill(onion(circle(c, 146), 2), with_alpha(palette::white, 0.9f));
    cv.fill(polyline(arc_points(c, 128, pi * 1.1f, pi * 1.4f, 12), 8), with_alpha(palette::white, 0.7f));
}

void paint_meteorite(Canvas& cv, bool gift) {
    const Vec2 c{112, 48};
    const Color hot = gift ? rgb(120, 240, 180) : rgb(255, 150, 50);
    const Color core = gift ? rgb(220, 255, 230) : rgb(255, 236, 120);
    // Both trails fade to zero alpha at their narrow left end, so no edge shows there. The
    // shorter, brighter one is laid over the longer one as the hot core.
    cv.fill(round_cone(c, {10, 48}, 34, 5),
            linear_gradient(c, with_alpha(hot, 0.95f), {10, 48}, with_alpha(hot, 0.f)));
    cv.fill(round_cone(c, {40, 48}, 22, 4), linear_gradient(c, core, {40, 48}, with_alpha(core, 0.f)));
    // The two kinds share the trail and differ only in its colours up to here. The gift box then
    // takes the place of the rock, hence the early return.
    if (gift) {
        draw_gift(cv, c, 30, rgb(120, 90, 230), palette::gold);
        return;
    }
    const Shape rock = smooth_unite(circle(c, 28), circle(c + Vec2{10, -10}, 18), 8);
    cv.draw(rock, lit(c, 30, rgb(150, 120, 110)), palette::outline, line);
    cv.fill_clipped(circle(c + Vec2{-8, 8}, 7), darken(rgb(150, 120, 110), 0.3f), rock);
    cv.fill_clipped(circle(c + Vec2{10, -6}, 5), darken(rgb(150, 120, 110), 0.3f), rock);
    cv.fill_clipped(circle(c + Vec2{4, 14}, 4), darken(rgb(150, 120, 110), 0.3f), rock);
}

void paint_gun(Canvas& cv) {
    const Color metal = rgb(120, 130, 180);
    const Shape barrel = rounded_rect({124, 48}, {58, 15}, 10);
    cv.draw(barrel, linear_gradient({0, 33}, lighten(metal, 0.35f), {0, 63}, darken(metal, 0.1f)),
            palette::outline, line);
    cv.draw(rounded_rect({176, 48}, {10, 20}, 6), palette::gold, palette::outline, 5.f);
    cv.fill_clipped(rect({90, 40}, {160, 44}), with_alpha(palette::white, 0.5f), barrel);
    // The hub is painted after the barrel and covers its rear end, from x = 66 to 90, so the
    // barrel appears to come out of it.
    const Shape hub = circle({54, 48}, 36);
    cv.draw(hub, lit({54, 48}, 36, rgb(150, 100, 220)), palette::outline, line);
    cv.draw(circle({54, 48}, 14), palette::gold, palette::outline, 4.f);
    gloss(cv, hub, {40, 32}, {12, 6});
}

void paint_gun_base(Canvas& cv) {
    // Cutting the circle at y = 96 leaves a half dome. It is united with the plate before drawing,
    // so one outline runs round both and no line separates them.
    const Shape dome = intersect(circle({64, 96}, 52), rect({0, 0}, {128, 96}));
    cv.draw(unite(dome, rounded_rect({64, 100}, {58, 14}, 8)), lit({64, 80}, 52, rgb(110, 90, 170)),
            palette::outline, line);
    cv.fill(rect({20, 96}, {108, 100}), with_alpha(palette::outline, 0.4f));
}

void paint_bullet(Canvas& cv) {
    const Color bolt = rgb(255, 230, 90);
    // Three capsules of radius 11, 7 and 3 are stacked as glow, bolt and bright core. The glow
    // ends at x = 61, just inside the 64 pixel sprite.
    cv.fill(capsule({8, 16}, {50, 16}, 11), with_alpha(bolt, 0.35f));
    cv.draw(capsule({14, 16}, {50, 16}, 7), bolt, palette::outline, 3.f);
    cv.fill(capsule({22, 15}, {48, 15}, 3), palette::white);
}

void paint_crate(Canvas& cv) {
    const Color wood = rgb(214, 150, 80);
    const Shape box = rounded_rect({64, 64}, {56, 56}, 8);
    cv.draw(box, linear_gradient({0, 8}, lighten(wood, 0.15f), {0, 120}, darken(wood, 0.08f)),
            palette::outline, line);
    const Shape inner = rounded_rect({64, 64}, {38, 38}, 4);
    cv.fill_clipped(onion(inner, 3), with_alpha(darken(wood, 0.5f), 0.6f), box);
    // Intersecting with the inner panel cuts the diagonal plank flush at its corners. The copy
    // grown by 3 is filled first and shows as a dark edge around it.
    const Shape brace = intersect(capsule({30, 98}, {98, 30}, 9), inner);
    cv.fill(offset(brace, 3), darken(wood, 0.45f));
    cv.fill(brace, lighten(wood, 0.1f));
    for (const Vec2 n : {Vec2{18, 18}, Vec2{110, 18}, Vec2{18, 110}, Vec2{110, 110}}) {
        cv.fill(circle(n, 4), rgb(120, 110, 130));
    }
}

void paint_time_bonus(Canvas& cv) {
    draw_clock(cv, {64, 54}, 44);
    // The text is part of the picture, so another bonus value needs another image.
    draw_text(cv, "+5", {64, 108}, 30, palette::green, palette::outline, 4.f);
}

void paint_card_back(Canvas& cv) {
    const Shape card = rounded_rect({80, 112}, {72, 104}, 16);
    const Color a = rgb(130, 90, 210);
    cv.draw(card, linear_gradient({0, 8}, lighten(a, 0.2f), {0, 216}, a), palette::outline, line);
    const Shape inner = rounded_rect({80, 112}, {58, 90}, 10);
    cv.fill_clipped(onion(inner, 4), with_alpha(palette::white, 0.7f), card);
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by 12, half the column pitch, which staggers the diamonds. Row 1,
            // column 4 lands at x = 140, past the inner panel's edge at 138, and the clip trims
            // it.
            const Vec2 p{32.f + static_cast<float>(col) * 24.f + (row % 2 != 0 ? 12.f : 0.f),
                         36.f + static_cast<float>(row) * 22.f};
            cv.fill_clipped(offset(regular_polygon(p, 4, 6, 0), 1), with_alpha(palette::white, 0.25f), inner);
        }
    }
    draw_star_icon(cv, {80, 112}, 34, palette::gold);
}

void paint_card_front(Canvas& cv) {
    // Same outer shape and outline as the back, so turning a card over does not change its
    // silhouette.
    const Shape card = rounded_rect({80, 112}, {72, 104}, 16);
    cv.draw(card, radial_gradient({80, 90}, 150, palette::white, rgb(236, 228, 248)), palette::outline, line);
    cv.fill_clipped(onion(rounded_rect({80, 112}, {60, 92}, 10), 3), with_alpha(palette::lilac, 0.6f), card);
}

void paint_hand(Canvas& cv, bool pointing) {
    const Color glove = palette::white;
    const float w = 5.f;
    cv.draw(rounded_rect({64, 112}, {26, 12}, 6), palette::lilac_light, palette::outline, w);
    if (pointing) {
        // The fingertip reaches y = 9 at x = 52. The lower end runs under the palm, which is
        // painted later and hides the joint.
        cv.draw(capsule({52, 20}, {52, 78}, 11), glove, palette::outline, w);
        // Folded fingers peek over the top of the palm as knuckles.
        for (const Vec2 k : {Vec2{68, 68}, Vec2{80, 69}, Vec2{90, 74}}) {
            cv.draw(circle(k, 9), glove, palette::outline, w * 0.8f);
        }
        cv.draw(rounded_rect({64, 90}, {28, 19}, 14), glove, palette::outline, w);
        // Here the thumb comes after the palm and lies across it. In the open hand it comes
        // before, so its root is hidden.
        cv.draw(capsule({42, 94}, {30, 76}, 9), glove, palette::outline, w);
    } else {
        for (int k = 0; k < 4; ++k) {
            const float x = 42.f + static_cast<float>(k) * 14.f;
            // The outer two of the four fingers start 8 pixels lower, which makes them shorter
            // than the middle pair.
            cv.draw(capsule({x, 34.f + (k == 0 || k == 3 ? 8.f : 0.f)}, {x + 1, 76}, 8), glove,
                    palette::outline, w);
        }
        cv.draw(capsule({28, 78}, {16, 58}, 8), glove, palette::outline, w);
        cv.draw(rounded_rect({63, 86}, {30, 20}, 14), glove, palette::outline, w);
    }
}

void paint_cloud(Canvas& cv, int variant) {
    const float s = 40.f + static_cast<float>(variant) * 6.f;
    const Vec2 c{128, 70};
    Shape body = rounded_rect(c + Vec2{0, s * 0.3f}, {s * 2.2f, s * 0.5f}, s * 0.5f);
    const int bumps = 3 + variant % 2;
    for (int i = 0; i < bumps; ++i) {
        // Bumps are spread evenly about the centre, and the radius shrinks towards the ends. The
        // modulo term adds 0, 4 or 8 pixels so that the variants differ without random numbers.
        // Variant 0 has s = 40 and three bumps at t = -1/3, 0 and 1/3, with radii 24, 36 and 32.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(bumps) - 0.5f;
        const float r = s * (0.8f - std::fabs(t) * 0.6f) + static_cast<float>((i * 7 + variant) % 3) * 4.f;
        body = smooth_unite(body, circle(c + Vec2{t * s * 3.2f, -s * 0.05f}, r), s * 0.15f);
    }
    cv.draw(body, linear_gradient({0, c.y - s}, palette::white, {0, c.y + s}, rgb(226, 230, 250)),
            palette::lilac_dark, 4.f);
}

}  // namespace asset_gen
