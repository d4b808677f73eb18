/*
 * Supplies the small 2D vector, interpolation and bounding-box maths that shapes and painters are
 * built on. Values are plain floats passed and returned by copy, so nothing is modified in place.
 * The y axis points down, which makes positive angles turn clockwise on screen.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace asset_gen {

inline constexpr float pi = 3.14159265358979f;

struct Vec2 {
    float x = 0.f;
    float y = 0.f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
inline Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
inline Vec2 operator*(float k, Vec2 a) {
    return {a.x * k, a.y * k};
}
inline Vec2 operator/(Vec2 a, float k) {
    return {a.x / k, a.y / k};
}
inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 a) {
    return std::sqrt(dot(a, a));
}
// t is not clamped, so values outside 0 to 1 extend past the ends.
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
inline float radians(float degrees) {
    return degrees * pi / 180.f;
}

// Turns about the origin: (1, 0) by a quarter turn becomes (0, 1), which is down on screen.
inline Vec2 rotate(Vec2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A point on a circle; angle 0 points right and angles grow clockwise on screen (y down).
inline Vec2 polar(Vec2 centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// Eases from 0 to 1 with flat ends; a quarter of the way gives about 0.16. The edges must differ,
// since their difference is the divisor.
inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

// Axis-aligned bounds of a shape in design units, used to skip pixels a shape cannot touch.
struct Box {
    float x0 = 0.f;
    float y0 = 0.f;
    float x1 = 0.f;
    float y1 = 0.f;

    Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Box united(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    // Boxes that do not meet give an inverted result: x ranges 0..10 and 20..30 yield x0 = 20, x1
    // = 10.
    Box intersected(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    Box moved(Vec2 by) const { return {x0 + by.x, y0 + by.y, x1 + by.x, y1 + by.y}; }
    Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

}  // namespace asset_gen
