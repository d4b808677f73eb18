/*
 * Builds 2D shapes as signed distance functions: negative inside, zero on the edge, positive
 * outside. Each shape pairs such a function with a box around its filled area. Basic shapes
 * compute the distance from their geometry, and the combining functions wrap the distance
 * functions of their inputs and work out a new box. Whatever a function needs is captured by
 * value, so a result stays valid after its inputs are gone. An operation that can enlarge a shape
 * has to enlarge the box as well.
 */
#include "shapes.h"

#include <cmath>
#include <utility>

namespace asset_gen {

namespace {

// Starts from the first point, so the list must not be empty.
Box bounds_of(const std::vector<Vec2>& pts) {
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const Vec2& p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = dot(ba, ba);
    // The clamp keeps the nearest point on the segment. From (0,0) to (10,0) with p at (13,4), h
    // is 1.3 and becomes 1, which leaves (3,4) and a distance of 5. A segment without length
    // counts as its start point.
    const float h = len2 > 0.f ? clamp01(dot(pa, ba) / len2) : 0.f;
    return length(pa - ba * h);
}

// Exact distance to a cone with round ends (after Inigo Quilez).
float round_cone_distance(Vec2 p, Vec2 a, Vec2 b, float r1, float r2) {
    const Vec2 ba = b - a;
    const float l2 = dot(ba, ba);
    // With both centres in one place there is no axis to divide by, so the larger circle stands
    // for the whole.
    if (l2 < 1e-8f) {
        return length(p - a) - std::max(r1, r2);
    }
    const float rr = r1 - r2;
    const float a2 = l2 - rr * rr;
    const float il2 = 1.f / l2;
    const Vec2 pa = p - a;
    const float y = dot(pa, ba);
    const float z = y - l2;
    const Vec2 q = pa * l2 - ba * y;
    const float x2 = dot(q, q);
    const float y2 = y * y * l2;
    const float z2 = z * z * l2;
    const float k = (rr >= 0.f ? 1.f : -1.f) * rr * rr * x2;
    // The values are kept squared and scaled by the axis length so that one comparison each can
    // pick the region: the cap around b, then the cap around a, else the slanted side. With equal
    // radii k is 0, and the caps simply begin past the segment's ends.
    if ((z >= 0.f ? 1.f : -1.f) * a2 * z2 > k) {
        return std::sqrt(x2 + z2) * il2 - r2;
    }
    if ((y >= 0.f ? 1.f : -1.f) * a2 * y2 < k) {
        return std::sqrt(x2 + y2) * il2 - r1;
    }
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

}  // namespace

Shape circle(Vec2 c, float r) {
    return {[c, r](Vec2 p) { return length(p - c) - r; }, Box{c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec2 c, Vec2 radii) {
    if (std::fabs(radii.x - radii.y) < 1e-4f) {
        return circle(c, radii.x);
    }
    // A close approximation of the true distance, good to well under a pixel near the edge.
    return {[c, radii](Vec2 p) {
                const Vec2 q = p - c;
                const float k0 = length(Vec2{q.x / radii.x, q.y / radii.y});
                const float k1 = length(Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
                // At the centre both lengths are zero, so the division below would fail; the depth
                // there is the smaller radius.
                if (k1 < 1e-8f) {
                    return -std::min(radii.x, radii.y);
                }
                // For radii (4,2) and a point 8 to the right of the centre, k0 is 2 and k1 is 0.5,
                // which gives 2 * 1 / 0.5 = 4, the true distance.
                return k0 * (k0 - 1.f) / k1;
            },
            Box{c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y}};
}

Shape rounded_rect(Vec2 c, Vec2 h, float corner) {
    // A corner cannot be rounder than the shorter half-side: with half-sizes (10,5), a corner of 8
    // becomes 5.
    corner = std::min({corner, h.x, h.y});
    return {[c, h, corner](Vec2 p) {
                const float qx = std::fabs(p.x - c.x) - h.x + corner;
                const float qy = std::fabs(p.y - c.y) - h.y + corner;
                const float outside = length(Vec2{std::max(qx, 0.f), std::max(qy, 0.f)});
                // The first term counts outside the box, the second inside. With half-sizes (10,5)
                // and square corners, a point (13,9) from the centre gives (3,4) and so 5; the
                // centre itself gives -5.
                return outside + std::min(std::max(qx, qy), 0.f) - corner;
            },
            Box{c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y}};
}

Shape rect(Vec2 mn, Vec2 mx) {
    // The first point must be the smaller corner, as swapped corners would give negative
    // half-sizes.
    return rounded_rect((mn + mx) * 0.5f, (mx - mn) * 0.5f, 0.f);
}

Shape capsule(Vec2 a, Vec2 b, float r) {
    return {[a, b, r](Vec2 p) { return segment_distance(p, a, b) - r; },
            Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(r)};
}

Shape round_cone(Vec2 a, Vec2 b, float ra, float rb) {
    // The box grows by the larger radius at both ends, so it may be roomier than needed at the
    // thin one.
    const float r = std::max(ra, rb);
    return {[a, b, ra, rb](Vec2 p) { return round_cone_distance(p, a, b, ra, rb); },
            Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(r)};
}

Shape polygon(std::vector<Vec2> v) {
    // The box must be taken before the next line moves the points away.
    const Box b = bounds_of(v);
    return {[v = std::move(v)](Vec2 p) {
                const std::size_t n = v.size();
                float d = dot(p - v[0], p - v[0]);
                float s = 1.f;
                // Starting j at the last corner closes the outline, so callers do not repeat the
                // first point.
                for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                    const Vec2 e = v[j] - v[i];
                    const Vec2 w = p - v[i];
                    const float ee = dot(e, e);
                    const Vec2 q = w - e * (ee > 0.f ? clamp01(dot(w, e) / ee) : 0.f);
                    d = std::min(d, dot(q, q));
                    const bool c1 = p.y >= v[i].y;
                    const bool c2 = p.y < v[j].y;
                    const bool c3 = e.x * w.y > e.y * w.x;
                    // Each edge crossed by a horizontal line from p flips the sign, so an odd
                    // count means inside, whichever way the corners run. Pairing >= with < counts
                    // a corner at the height of p for one of its edges only. In a square from
                    // (0,0) to (10,10), the point (4,5) flips once, and its nearest edge makes the
                    // result -4.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                        s = -s;
                    }
                }
                return s * std::sqrt(d);
            },
            b};
}

Shape triangle(Vec2 a, Vec2 b, Vec2 c) {
    return polygon({a, b, c});
}

Shape regular_polygon(Vec2 c, int sides, float radius, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        pts.push_back(
            polar(c, radius, rotation + 2.f * pi * static_cast<float>(i) / static_cast<float>(sides)));
    }
    return polygon(std::move(pts));
}

Shape star(Vec2 c, int points, float outer, float inner, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate at half steps: five points give ten corners 36 degrees
        // apart, the first an outer one at the given rotation.
        const float a = rotation + pi * static_cast<float>(i) / static_cast<float>(points);
        pts.push_back(polar(c, (i % 2 == 0) ? outer : inner, a));
    }
    return polygon(std::move(pts));
}

Shape heart(Vec2 c, float size) {
    // Two round lobes over a rounded point, sized so the heart spans about 2*size.
    const float r = size * 0.52f;
    const Shape lobes = unite(circle({c.x - size * 0.46f, c.y - size * 0.30f}, r),
                              circle({c.x + size * 0.46f, c.y - size * 0.30f}, r));
    // The triangle's upper corners lie inside the lobes and do not show.
    const Shape tip = polygon({{c.x - size * 0.93f, c.y - size * 0.14f},
                               {c.x + size * 0.93f, c.y - size * 0.14f},
                               {c.x, c.y + size * 0.92f}});
    return smooth_unite(lobes, tip, size * 0.08f);
}

Shape polyline(std::vector<Vec2> pts, float width) {
    const float r = width * 0.5f;
    const Box b = bounds_of(pts).grown(r);
    return {[pts = std::move(pts), r](Vec2 p) {
                // Ends and joints come out round, and a single point gives a disc. The list must
                // not be empty.
                float d = length(p - pts[0]);
                for (std::size_t i = 1; i < pts.size(); ++i) {
                    d = std::min(d, segment_distance(p, pts[i - 1], pts[i]));
                }
                return d - r;
            },
            b};
}

Shape tapered_polyline(const std::vector<Vec2>& pts, float w0, float w1) {
    std::vector<Shape> parts;
    const float n = static_cast<float>(pts.size() - 1);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        // The width follows the point number, not the distance travelled. Three points from width
        // 10 to 2 get radii 5, 3 and 1; neighbouring pieces share the radius at their joint, so
        // there is no step. At least two points are needed.
        const float t0 = static_cast<float>(i - 1) / n;
        const float t1 = static_cast<float>(i) / n;
        parts.push_back(round_cone(pts[i - 1], pts[i], lerp(w0, w1, t0) * 0.5f, lerp(w0, w1, t1) * 0.5f));
    }
    return unite(parts);
}

std::vector<Vec2> quad_bezier(Vec2 p0, Vec2 p1, Vec2 p2, int segments) {
    std::vector<Vec2> out;
    // Both ends are included, so n segments give n + 1 points; segments must be above zero.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(lerp(lerp(p0, p1, t), lerp(p1, p2, t), t));
    }
    return out;
}

std::vector<Vec2> cubic_bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments) {
    std::vector<Vec2> out;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 a = lerp(p0, p1, t);
        const Vec2 b = lerp(p1, p2, t);
        const Vec2 c = lerp(p2, p3, t);
        out.push_back(lerp(lerp(a, b, t), lerp(b, c, t), t));
    }
    return out;
}

std::vector<Vec2> arc_points(Vec2 c, float r, float a0, float a1, int segments) {
    std::vector<Vec2> out;
    for (int i = 0; i <= segments; ++i) {
        // A full turn repeats its first point at the end.
        out.push_back(polar(c, r, lerp(a0, a1, static_cast<float>(i) / static_cast<float>(segments))));
    }
    return out;
}

Shape unite(const Shape& a, const Shape& b) {
    return {[sa = a.sdf, sb = b.sdf](Vec2 p) { return std::min(sa(p), sb(p)); }, a.bounds.united(b.bounds)};
}

Shape unite(const std::vector<Shape>& shapes) {
    // Needs at least one shape, here and again whenever the distance is asked for.
    Box b = shapes.front().bounds;
    for (const Shape& s : shapes) {
        b = b.united(s.bounds);
    }
    return {[shapes](Vec2 p) {
                float d = shapes.front().sdf(p);
                for (std::size_t i = 1; i < shapes.size(); ++i) {
                    d = std::min(d, shapes[i].sdf(p));
                }
                return d;
            },
            b};
}

Shape smooth_unite(const Shape& a, const Shape& b, float k) {
    return {[sa = a.sdf, sb = b.sdf, k](Vec2 p) {
                const float da = sa(p);
                const float db = sb(p);
                // Where the two distances differ by k or more, this is the plain minimum. Where
                // they are equal, h is 0.5 and the result drops by k / 4, the most it can: 2 and 2
                // with k = 4 give 1. That is why the box grows by k / 4.
                const float h = clamp01(0.5f + 0.5f * (db - da) / k);
                return lerp(db, da, h) - k * h * (1.f - h);
            },
            a.bounds.united(b.bounds).grown(k * 0.25f)};
}

Shape intersect(const Shape& a, const Shape& b) {
    return {[sa = a.sdf, sb = b.sdf](Vec2 p) { return std::max(sa(p), sb(p)); },
            a.bounds.intersected(b.bounds)};
}

Shape subtract(const Shape& a, const Shape& b) {
    // Negating b turns it inside out. Cutting cannot enlarge a, so its box still fits.
    return {[sa = a.sdf, sb = b.sdf](Vec2 p) { return std::max(sa(p), -sb(p)); }, a.bounds};
}

Shape offset(const Shape& s, float by) {
    // A positive value swells the shape and rounds its outward corners. A negative one shrinks it,
    // and the old box is kept because it still encloses the result.
    return {[f = s.sdf, by](Vec2 p) { return f(p) - by; }, by > 0.f ? s.bounds.grown(by) : s.bounds};
}

Shape onion(const Shape& s, float width) {
    const float h = width * 0.5f;
    // Leaves a band centred on the edge: a circle of radius 10 with width 4 becomes a ring from 8
    // to 12.
    return {[f = s.sdf, h](Vec2 p) { return std::fabs(f(p)) - h; }, s.bounds.grown(h)};
}

Shape translate(const Shape& s, Vec2 by) {
    // To move the shape one way, the point asked about moves the other way.
    return {[f = s.sdf, by](Vec2 p) { return f(p - by); }, s.bounds.moved(by)};
}

Shape rotate_about(const Shape& s, Vec2 pivot, float angle) {
    const Box& b = s.bounds;
    const Vec2 corners[4] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}};
    // Starts inside out so that the first corner replaces all four sides. The result encloses the
    // turned box and can be larger than the turned shape.
    Box nb{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2& c : corners) {
        const Vec2 r = pivot + rotate(c - pivot, angle);
        nb.x0 = std::min(nb.x0, r.x);
        nb.y0 = std::min(nb.y0, r.y);
        nb.x1 = std::max(nb.x1, r.x);
        nb.y1 = std::max(nb.y1, r.y);
    }
    // The query point is turned back by the opposite angle. Sine and cosine are computed once
    // here, not for every point.
    const float ca = std::cos(-angle);
    const float sa = std::sin(-angle);
    return {[f = s.sdf, pivot, ca, sa](Vec2 p) {
                const Vec2 q = p - pivot;
                return f(pivot + Vec2{q.x * ca - q.y * sa, q.x * sa + q.y * ca});
            },
            nb};
}

Shape scale_about(const Shape& s, Vec2 pivot, float k) {
    const Box& b = s.bounds;
    const Box nb{pivot.x + (b.x0 - pivot.x) * k, pivot.y + (b.y0 - pivot.y) * k,
                 pivot.x + (b.x1 - pivot.x) * k, pivot.y + (b.y1 - pivot.y) * k};
    // Multiplying by k turns the result back into real distances. A circle of radius 5 doubled
    // about its centre, asked at 14, gives (7 - 5) * 2 = 4. The factor must be positive.
    return {[f = s.sdf, pivot, k](Vec2 p) { return f(pivot + (p - pivot) / k) * k; }, nb};
}

Shape mirror_x(const Shape& s, float axis) {
    const Box& b = s.bounds;
    return {[f = s.sdf, axis](Vec2 p) {
                // Mirroring swaps left and right, so the new x0 comes from the old x1: a box from
                // 2 to 6 mirrored at 10 runs from 14 to 18.
                return f({2.f * axis - p.x, p.y});
            },
            Box{2.f * axis - b.x1, b.y0, 2.f * axis - b.x0, b.y1}};
}

}  // namespace asset_gen
