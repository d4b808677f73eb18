/*
 * Turns a body kind and a squash factor into an outline plus the anchor points that other parts
 * are placed against. The first switch sets the outline and most anchors. The second sets the neck
 * height and reads anchors from the first, so it must come after. The last steps mirror the side
 * anchor and apply the eye spread, and on_head later turns the finished head circle into points on
 * or near it.
 */
#include "creature_body.h"

#include <cmath>
#include <vector>

namespace asset_gen {

// Height grows downwards in the picture, hence the minus before the cosine: 0 degrees gives a
// point straight above the centre, 90 one to its right. A negative radius_add lands inside the
// circle.
Vec2 on_head(const Body_frame& f, float degrees, float radius_add) {
    const float a = radians(degrees);
    const float r = f.head_radius + radius_add;
    return {f.head_centre.x + r * std::sin(a), f.head_centre.y - r * std::cos(a)};
}

Body_frame body_frame(const Creature& c) {
    // Above 1 this widens the body and, where a height is divided by it, flattens it: at 1.08 the
    // round body has radii 86.4 and about 70.4. It must not be zero; make_roster keeps it between
    // 0.92 and 1.08.
    const float q = c.squash;
    Body_frame f;
    switch (c.body) {
        case Body::round:
            f.silhouette = ellipse({128, 154}, {80 * q, 76 / q});
            f.head_centre = {128, 150};
            f.head_radius = 76 / q;
            f.face = {128, 146};
            f.face_width = 30;
            // The feet line follows the squashed outline: 230 at q 1, about 224.4 at q 1.08.
            f.bottom = 154 + 76 / q;
            f.left_side = {128 - 78 * q, 170};
            f.belly = {128, 186};
            f.belly_radii = {46, 34};
            break;
        case Body::egg:
            f.silhouette = ellipse({128, 146}, {64 * q, 88 / q});
            f.head_centre = {128, 122};
            f.head_radius = 66;
            f.face = {128, 128};
            f.face_width = 26;
            f.bottom = 146 + 88 / q;
            f.left_side = {128 - 62 * q, 164};
            f.belly = {128, 182};
            f.belly_radii = {38, 40};
            break;
        case Body::pear:
            f.silhouette = smooth_unite(circle({128, 112}, 54 * q), ellipse({128, 174}, {80 * q, 60}), 26);
            f.head_centre = {128, 112};
            f.head_radius = 54 * q;
            f.face = {128, 116};
            f.face_width = 24;
            // The lower ellipse keeps its height of 60 whatever the squash, so the bottom is a
            // constant 174 + 60.
            f.bottom = 234;
            f.left_side = {128 - 78 * q, 180};
            f.belly = {128, 192};
            f.belly_radii = {48, 30};
            break;
        case Body::box:
            f.silhouette = rounded_rect({128, 154}, {74 * q, 76 / q}, 34);
            f.head_centre = {128, 138};
            f.head_radius = 76 / q + 16;
            f.face = {128, 140};
            f.face_width = 30;
            f.bottom = 154 + 76 / q;
            f.left_side = {128 - 74 * q, 174};
            f.belly = {128, 190};
            f.belly_radii = {44, 28};
            break;
        case Body::mochi:
            // The corner radius shrinks with q just as the half height 58 / q does, so it stays
            // slightly below it and the ends are almost fully round.
            f.silhouette = rounded_rect({128, 174}, {98 * q, 58 / q}, 54 / q);
            f.head_centre = {128, 186};
            f.head_radius = 72;
            f.face = {128, 166};
            f.face_width = 34;
            f.bottom = 174 + 58 / q;
            f.left_side = {128 - 94 * q, 190};
            f.belly = {128, 204};
            f.belly_radii = {54, 20};
            break;
        case Body::ghost: {
            const Shape top = circle({128, 126}, 70 * q);
            const Shape middle = rect({128 - 70 * q, 126}, {128 + 70 * q, 202});
            std::vector<Shape> parts{top, middle};
            for (int i = 0; i < 3; ++i) {
                // Three circles scallop the hem. At q 1 their centres are at x 82, 128 and 174,
                // and they reach down to 204 + 24 = 228, the bottom value below.
                parts.push_back(circle({128 + (static_cast<float>(i) - 1.f) * 46.f * q, 204}, 24 * q));
            }
            f.silhouette = smooth_unite(unite(parts), circle({128, 170}, 20), 4);
            f.head_centre = {128, 126};
            f.head_radius = 70 * q;
            f.face = {128, 134};
            f.face_width = 28;
            f.bottom = 228;
            f.left_side = {128 - 70 * q, 166};
            f.belly = {128, 186};
            f.belly_radii = {40, 26};
            f.has_feet = false;
            break;
        }
        case Body::drop:
            // A wide circle at the base tapers to a small one around y 80. The head circle follows
            // the wide end, not the tip.
            f.silhouette = round_cone({128, 164}, {128, 80}, 72 * q, 12);
            f.head_centre = {128, 152};
            f.head_radius = 72;
            f.face = {128, 160};
            f.face_width = 30;
            f.bottom = 236;
            f.left_side = {128 - 70 * q, 184};
            f.belly = {128, 198};
            f.belly_radii = {42, 26};
            break;
        case Body::puff: {
            Shape s = circle({128, 154}, 66);
            for (int i = 0; i < 10; ++i) {
                const float a = 2.f * pi * static_cast<float>(i) / 10.f + 0.2f;
                // Ten lumps sit 36 degrees apart around the core. At q 1 neighbouring centres are
                // about 38 units apart and the lumps are 42 wide, so they overlap and leave no
                // gaps. Only their horizontal spread follows the squash.
                s = smooth_unite(s, circle({128 + 62.f * q * std::cos(a), 154 + 60.f * std::sin(a)}, 21), 7);
            }
            f.silhouette = s;
            f.head_centre = {128, 152};
            f.head_radius = 76;
            f.face = {128, 150};
            f.face_width = 28;
            f.bottom = 234;
            f.left_side = {128 - 82 * q, 168};
            f.belly = {128, 186};
            f.belly_radii = {40, 28};
            break;
        }
        case Body::head_and_body:
            // Here the silhouette holds just the head. The torso is a separate shape announced by
            // has_lower, and the side anchors and belly belong to that torso, so code that needs
            // the whole body must read both shapes.
            f.lower = ellipse({128, 196}, {52 * q, 38});
            f.has_lower = true;
            f.silhouette = circle({128, 120}, 66 * q);
            f.head_centre = {128, 120};
            f.head_radius = 66 * q;
            f.face = {128, 124};
            f.face_width = 28;
            f.bottom = 230;
            f.left_side = {128 - 48 * q, 196};
            f.belly = {128, 204};
            f.belly_radii = {30, 22};
            break;
        case Body::onigiri:
            f.silhouette = offset(
                polygon({{128, 78}, {54 * q + (1 - q) * 128, 214}, {202 * q + (1 - q) * 128, 214}}), 22);
            f.head_centre = {128, 146};
            f.head_radius = 78;
            f.face = {128, 168};
            f.face_width = 28;
            f.bottom = 236;
            f.left_side = {128 - 74 * q, 190};
            f.belly = {128, 204};
            f.belly_radii = {40, 18};
            break;
        case Body::jelly:
        // count shares the jelly case so that the switch names every enumerator; pick_enum stops
        // one short of it.
        case Body::count:
            f.silhouette =
                smooth_unite(intersect(ellipse({128, 150}, {82 * q, 84}), rect({20, 40}, {236, 172})),
                             rounded_rect({128, 170}, {84 * q, 14}, 12), 6);
            f.head_centre = {128, 150};
            f.head_radius = 84;
            f.face = {128, 138};
            f.face_width = 30;
            f.bottom = 232;
            f.left_side = {128 - 80 * q, 160};
            f.belly = {128, 160};
            f.belly_radii = {40, 14};
            f.has_feet = false;
            break;
    }
    // Most necks are fixed heights. Round derives its neck from the eye line, 146 + 52 = 198, and
    // head_and_body from the lower edge of the head, 182 at q 1.
    switch (c.body) {
        case Body::round:
            f.neck = f.face.y + 52;
            break;
        case Body::egg:
            f.neck = 186;
            break;
        case Body::pear:
            f.neck = 172;
            break;
        case Body::box:
            f.neck = 194;
            break;
        case Body::mochi:
            f.neck = 220;
            break;
        case Body::ghost:
            f.neck = 190;
            break;
        case Body::drop:
            f.neck = 214;
            break;
        case Body::puff:
            f.neck = 206;
            break;
        case Body::head_and_body:
            f.neck = f.head_centre.y + f.head_radius - 4;
            break;
        case Body::onigiri:
            f.neck = 222;
            break;
        case Body::jelly:
        case Body::count:
            f.neck = 172;
            break;
    }
    // Mirroring about x 128 works because all bodies are centred there: a left side at 50 gives a
    // right side at 206.
    f.right_side = {256 - f.left_side.x, f.left_side.y};
    // Applied once after the switches so that it reaches all bodies: a half distance of 30 with a
    // spread of 1.1 becomes 33.
    f.face_width *= c.eye_spread;
    return f;
}

}  // namespace asset_gen
