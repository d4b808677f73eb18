#pragma once

#include <functional>
#include <vector>

#include "geometry.h"

namespace asset_gen {

// A shape is a signed distance field in design units (negative inside) plus the bounds
// outside of which it is certainly empty. Distances need only be exact near the edge:
// that is where anti-aliasing and outlines read them.
struct Shape {
    std::function<float(Vec2)> sdf;
    Box bounds;

    float distance(Vec2 p) const { return sdf(p); }
};

// Primitives.
Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape rounded_rect(Vec2 centre, Vec2 half_size, float corner);
Shape rect(Vec2 min_corner, Vec2 max_corner);
Shape capsule(Vec2 a, Vec2 b, float radius);
// A capsule whose radius runs from ra at a to rb at b.
Shape round_cone(Vec2 a, Vec2 b, float ra, float rb);
Shape polygon(std::vector<Vec2> points);
Shape triangle(Vec2 a, Vec2 b, Vec2 c);
Shape regular_polygon(Vec2 centre, int sides, float radius, float rotation);
Shape star(Vec2 centre, int points, float outer, float inner, float rotation);
Shape heart(Vec2 centre, float size);
// A round-capped line through the points.
Shape polyline(std::vector<Vec2> points, float width);
// A round-capped line whose width runs from w0 at the first point to w1 at the last.
Shape tapered_polyline(const std::vector<Vec2>& points, float w0, float w1);

// Curves flattened into points, for strokes and outlines.
std::vector<Vec2> quad_bezier(Vec2 p0, Vec2 p1, Vec2 p2, int segments = 16);
std::vector<Vec2> cubic_bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments = 20);
std::vector<Vec2> arc_points(Vec2 centre, float radius, float a0, float a1, int segments = 24);

// Combinators.
Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& shapes);
Shape smooth_unite(const Shape& a, const Shape& b, float k);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
// Grows (positive) or shrinks (negative) a shape; growing also rounds its corners.
Shape offset(const Shape& s, float by);
// The band of the given width around the edge of a shape.
Shape onion(const Shape& s, float width);

// Transforms.
Shape translate(const Shape& s, Vec2 by);
Shape rotate_about(const Shape& s, Vec2 pivot, float angle);
Shape scale_about(const Shape& s, Vec2 pivot, float factor);
Shape mirror_x(const Shape& s, float axis_x);

}  // namespace asset_gen
