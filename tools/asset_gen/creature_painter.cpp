#include "creature_painter.h"

#include <algorithm>
#include <cmath>

#include "creature_body.h"
#include "creature_face.h"
#include "creature_parts.h"
#include "palette.h"

namespace asset_gen {

namespace {

constexpr float line = 6.f;

Paint body_paint(const Creature& c, const Shape& s) {
    if (c.rarity == 6 && !c.special) {
        // Chrome class: a pearly base with a soft rainbow running across it.
        const Color base = c.body_color;
        return [base](Vec2 p) {
            const float hue = std::fmod(p.x * 1.1f + p.y * 0.7f, 360.f);
            return mix(base, hsv(hue, 0.45f, 1.f), 0.45f);
        };
    }
    return linear_gradient({0, s.bounds.y0}, lighten(c.body_color, 0.18f), {0, s.bounds.y1},
                           darken(c.body_color, 0.08f));
}

void paint_body_part(Canvas& cv, const Creature& c, const Shape& s) {
    cv.draw(s, body_paint(c, s), palette::outline, line);
}

// The flat-shaded look: a darker crescent on the lower right and a gloss spot on the upper left.
void shade(Canvas& cv, const Creature& c, const Shape& s, Vec2 gloss_at, float gloss_size) {
    cv.fill_clipped(subtract(s, translate(s, {-9, -11})), darken(c.body_color, 0.32f), s, 0.35f);
    const Shape gloss =
        rotate_about(ellipse(gloss_at, {gloss_size, gloss_size * 0.5f}), gloss_at, radians(-35));
    cv.fill_clipped(gloss, palette::shine, s, 0.9f);
}

}  // namespace

void paint_creature(Canvas& cv, const Creature& c, bool portrait) {
    const Body_frame f = body_frame(c);
    if (portrait) {
        cv.fill(ellipse({128, f.bottom + 2}, {70, 10}), palette::shadow);
    }
    paint_tail(cv, c, f);
    paint_wings(cv, c, f);
    paint_top_back(cv, c, f);
    paint_face_back(cv, c, f);
    if (c.body == Body::jelly) {
        // Tentacles hang from under the dome.
        for (int i = 0; i < 4; ++i) {
            const float x = 128.f + (static_cast<float>(i) - 1.5f) * 34.f * c.squash;
            const float sway = (i % 2 == 0) ? 8.f : -8.f;
            cv.draw(tapered_polyline(quad_bezier({x, 170}, {x + sway, 200}, {x - sway * 0.5f, f.bottom - 6}),
                                     22, 10),
                    darken(c.body_color, 0.1f), palette::outline, line);
        }
    }
    paint_feet(cv, c, f);
    if (f.has_lower) {
        paint_body_part(cv, c, f.lower);
        if (c.pattern == Pattern::belly || c.pattern == Pattern::heart_mark) {
            paint_pattern(cv, c, f, f.lower);
        }
        shade(cv, c, f.lower, f.lower.bounds.centre() + Vec2{-22, -14}, 10);
    }
    paint_body_part(cv, c, f.silhouette);
    if (!f.has_lower || (c.pattern != Pattern::belly && c.pattern != Pattern::heart_mark)) {
        paint_pattern(cv, c, f, f.silhouette);
    }
    shade(cv, c, f.silhouette, on_head(f, -42, -f.head_radius * 0.3f), f.head_radius * 0.22f);
    paint_top_front(cv, c, f);
    paint_arms(cv, c, f);
    paint_face(cv, c, f);
    paint_accessory(cv, c, f);
    if (c.special) {
        paint_crown(cv, f);
    }
}

Canvas hero_portrait(const Creature& c) {
    // Long ears or wide wings can reach past the frame; measure on a larger canvas first and
    // shrink only those heroes, keeping their feet on the same ground line where possible.
    constexpr float size = 256.f;
    constexpr float margin = 4.f;
    constexpr float pad = 96.f;
    constexpr float probe_scale = 0.5f;  // the bounds only need to be right to a couple of pixels
    Canvas probe(static_cast<int>((size + 2 * pad) * probe_scale),
                 static_cast<int>((size + 2 * pad) * probe_scale));
    probe.set_view(probe_scale, {pad * probe_scale, pad * probe_scale});
    paint_creature(probe, c, true);
    const Box pb = probe.opaque_bounds(0.02f);
    const Box b{pb.x0 / probe_scale - pad, pb.y0 / probe_scale - pad, pb.x1 / probe_scale - pad,
                pb.y1 / probe_scale - pad};

    Canvas cv(static_cast<int>(size), static_cast<int>(size));
    if (c.special) {
        paint_aura(cv);
    }
    if (b.x0 < margin || b.y0 < margin || b.x1 > size - margin || b.y1 > size - margin) {
        const float w = b.x1 - b.x0;
        const float h = b.y1 - b.y0;
        const float s = std::min({1.f, (size - 2 * margin) / w, (size - 2 * margin) / h});
        const float ox = size * 0.5f - (b.x0 + b.x1) * 0.5f * s;
        const float oy = std::clamp(b.y1 * (1.f - s), margin - b.y0 * s, size - margin - b.y1 * s);
        cv.set_view(s, {ox, oy});
    }
    paint_creature(cv, c, true);
    if (c.special) {
        cv.set_view(1.f, {0, 0});
        paint_sparkles(cv);
    }
    return cv;
}

Canvas hero_icon(const Creature& c) {
    constexpr int size = 128;
    Canvas tile(size, size);
    const Vec2 mid{64, 64};
    const Shape frame = rounded_rect(mid, {58, 58}, 24);
    const Color tint = c.special ? palette::gold : rarity_color(c.rarity);
    // A pale tile keeps the creature, which wears the same rarity colour, standing out; the
    // rarity reads from the coloured rim.
    Paint fill = radial_gradient(mid + Vec2{0, -8}, 86, lighten(tint, 0.82f), lighten(tint, 0.42f));
    if (c.rarity == 6 && !c.special) {
        fill = [](Vec2 p) { return hsv(std::fmod(p.x * 2.2f + p.y * 1.4f, 360.f), 0.22f, 1.f); };
    }
    tile.draw(frame, fill, palette::outline, 5.f);
    // Soft rays behind the head make the tile read as a card rather than a flat square.
    for (int i = 0; i < 12; ++i) {
        const float a = 2.f * pi * static_cast<float>(i) / 12.f;
        tile.fill_clipped(triangle(mid, polar(mid, 120, a - 0.12f), polar(mid, 120, a + 0.12f)),
                          with_alpha(palette::white, 0.3f), frame);
    }

    const Body_frame f = body_frame(c);
    const float scale = std::clamp(44.f / f.head_radius, 0.5f, 0.72f);
    Canvas head(size, size);
    head.set_view(scale, Vec2{64, 80} - f.head_centre * scale);
    paint_creature(head, c, false);
    tile.composite(head, 1.f, &frame);
    const Color rim = c.rarity == 6 && !c.special ? rgb(200, 190, 255) : tint;
    tile.fill(onion(offset(frame, -1.5f), 6.f), rim);
    tile.fill(onion(offset(frame, 2.5f), 5.f), palette::outline);
    tile.fill_clipped(rounded_rect(mid + Vec2{0, -44}, {44, 6}, 6), with_alpha(palette::white, 0.35f), frame);
    return tile;
}

}  // namespace asset_gen
