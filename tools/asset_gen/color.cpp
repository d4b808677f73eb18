/*
 * Blends colours and changes their hue and saturation. Lightening and darkening are mixes towards
 * a fixed target that keep the alpha of the input. Hue and saturation changes go to HSV and back,
 * with alpha carried around the conversion.
 */
#include "color.h"

#include <algorithm>
#include <cmath>

namespace asset_gen {

namespace {

// Hue comes out in degrees from 0 up to 360. Greys have no hue, so they report 0 and leave early,
// which also avoids dividing by a zero d.
void to_hsv(Color c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0.f ? d / mx : 0.f;
    if (d <= 0.f) {
        h = 0.f;
        return;
    }
    if (mx == c.r) {
        // Adding 6 keeps the hue positive when blue exceeds green: r 1, g 0, b 0.5 gives 5.5 and
        // so 330 degrees, not -30.
        h = 60.f * std::fmod((c.g - c.b) / d + 6.f, 6.f);
    } else if (mx == c.g) {
        h = 60.f * ((c.b - c.r) / d + 2.f);
    } else {
        h = 60.f * ((c.r - c.g) / d + 4.f);
    }
}

}  // namespace

Color with_alpha(Color c, float a) {
    c.a = a;
    return c;
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color lighten(Color c, float t) {
    return mix(c, Color{1.f, 1.f, 1.f, c.a}, t);
}

// Darkening leans towards a deep violet instead of black so shadows stay colourful.
Color darken(Color c, float t) {
    return mix(c, Color{0.12f, 0.06f, 0.22f, c.a}, t);
}

Color hsv(float hue, float saturation, float value, float a) {
    // The double fmod accepts negative hues, which shift_hue can pass in: -30 becomes 330, then
    // sector position 5.5.
    const float h = std::fmod(std::fmod(hue, 360.f) + 360.f, 360.f) / 60.f;
    const float c = value * saturation;
    const float x = c * (1.f - std::fabs(std::fmod(h, 2.f) - 1.f));
    const float m = value - c;
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    switch (static_cast<int>(h)) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            b = x;
            break;
        case 3:
            g = x;
            b = c;
            break;
        case 4:
            r = x;
            b = c;
            break;
        default:
            r = c;
            b = x;
            break;
    }
    return {r + m, g + m, b + m, a};
}

Color shift_hue(Color c, float degrees) {
    float h = 0.f;
    float s = 0.f;
    float v = 0.f;
    to_hsv(c, h, s, v);
    return hsv(h + degrees, s, v, c.a);
}

Color saturate(Color c, float factor) {
    float h = 0.f;
    float s = 0.f;
    float v = 0.f;
    to_hsv(c, h, s, v);
    // A factor above 1 can push saturation past its limit: 0.9 times 1.25 is 1.125, clamped to 1.
    return hsv(h, std::clamp(s * factor, 0.f, 1.f), v, c.a);
}

}  // namespace asset_gen
