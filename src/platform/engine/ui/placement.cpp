/*
 * Turns an object's layout rectangle and its own offset, scale and rotation into one map onto the
 * canvas, then answers hit tests and bounding boxes from that map. placement_of climbs the
 * interface parents first and multiplies their maps on the way back down, while place_under works
 * out a single level from a parent map the caller already holds. covers and bounds need only the
 * finished placement, not the object.
 */
#include "platform/engine/ui/placement.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/ui/layout.h"

namespace engine::ui {

placement place_under(const game_object& object, const affine2& parent_to_canvas) {
    const game_object* parent = object.parent();
    const rect parent_rect =
        (parent && parent->is_interface) ? canvas_rect(*parent) : rect{0, 0, canvas_width, canvas_height};
    return place_in(object, parent_rect, parent_to_canvas);
}

placement place_turned(const game_object& object, const rect& local, const affine2& parent_to_canvas) {
    placement p;
    p.local = local;
    const vec2 pivot{p.local.x + object.layout.pivot.x * p.local.w,
                     p.local.y + object.layout.pivot.y * p.local.h};
    const vec2 offset{object.position.x, object.position.y};
    // Rotation counts counter-clockwise as seen on screen; the canvas's y grows downwards.
    const float turn = -object.rotation * std::numbers::pi_v<float> / 180.0f;
    // Applied from right to left: the pivot goes to the origin, the object is scaled, then turned,
    // then put back with its offset. At scale 0.5, a width of 100 and a pivot at x = 50 take the
    // left edge from 0 to -50, -25 and finally 25. Scaling after the turn would skew an unevenly
    // scaled object.
    const affine2 own = affine2::translate(pivot + offset) * affine2::rotate(turn) *
                        affine2::scale(object.scale) * affine2::translate(pivot * -1.0f);
    p.to_canvas = parent_to_canvas * own;
    return p;
}

placement placement_of(const game_object& object) {
    const game_object* parent = object.parent();
    // An object with no interface parent ends the climb with the identity map.
    const affine2 above = (parent && parent->is_interface) ? placement_of(*parent).to_canvas : affine2{};
    return place_under(object, above);
}

bool covers(const placement& p, vec2 canvas_point) {
    const affine2& m = p.to_canvas;
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1)
        return p.local.contains({canvas_point.x - m.tx, canvas_point.y - m.ty});
    affine2 back;
    if (!p.to_canvas.invert(back)) return false;
    return p.local.contains(back.apply(canvas_point));
}

rect bounds(const placement& p) {
    const affine2& m = p.to_canvas;
    // Upright: the same corners as below, without the sums that give nothing.
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1) {
        const float x0 = p.local.x + m.tx, y0 = p.local.y + m.ty;
        // The size is the difference of the two moved edges, not p.local.w, so that float rounding
        // agrees with the corner path.
        return {x0, y0, ((p.local.x + p.local.w) + m.tx) - x0, ((p.local.y + p.local.h) + m.ty) - y0};
    }
    const vec2 corners[4] = {p.to_canvas.apply({p.local.x, p.local.y}),
                             p.to_canvas.apply({p.local.x + p.local.w, p.local.y}),
                             p.to_canvas.apply({p.local.x, p.local.y + p.local.h}),
                             p.to_canvas.apply({p.local.x + p.local.w, p.local.y + p.local.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
