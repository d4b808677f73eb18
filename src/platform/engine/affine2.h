#pragma once
// A 2D affine map, p -> (a*x + c*y + tx, b*x + d*y + ty): how a drawn rectangle reaches the screen
// through its parents' offsets, scales and rotations. Composition reads right to left, as in maths.
#include <cmath>

#include "platform/engine/math.h"

namespace engine {

struct affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    vec2 apply(vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The image of a direction (no translation).
    vec2 apply_vector(vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }

    affine2 operator*(const affine2& n) const {
        return {a * n.a + c * n.b, b * n.a + d * n.b,        a * n.c + c * n.d,
                b * n.c + d * n.d, a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
    }

    // Nothing for a map that squashes everything onto a line (a scale of zero).
    bool invert(affine2& out) const {
        const float det = determinant();
        if (std::abs(det) < 1e-12f) return false;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
        return true;
    }

    static affine2 translate(vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static affine2 scale(vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // In the mathematical sense of the axes given: on a y-down canvas a positive angle turns clockwise.
    static affine2 rotate(float radians) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace engine
