#pragma once

namespace asset_gen {

// Straight (not premultiplied) colour, each channel 0..1, in display (sRGB) space:
// flat cartoon art blends fine there and it keeps the numbers readable.
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;
};

constexpr Color rgb(int r, int g, int b, float a = 1.f) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, a};
}

Color with_alpha(Color c, float a);
Color mix(Color a, Color b, float t);
Color lighten(Color c, float t);
Color darken(Color c, float t);
// Hue in degrees, saturation and value 0..1.
Color hsv(float hue, float saturation, float value, float a = 1.f);
Color shift_hue(Color c, float degrees);
Color saturate(Color c, float factor);

}  // namespace asset_gen
