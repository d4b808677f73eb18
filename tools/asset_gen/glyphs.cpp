/*
 * Turns short strings of digits and a few symbols into one Shape that can be filled and outlined.
 * glyph gives each character as strokes in a unit cell, and text_shape scales and places them,
 * thickens them into lines and unites everything. draw_text then paints that single shape, so the
 * outline runs around the joined strokes and does not cross them.
 */
#include "glyphs.h"

#include <vector>

namespace asset_gen {

namespace {

using Stroke = std::vector<Vec2>;

// Strokes on a cell 0.6 wide and 1 tall, y down.
std::vector<Stroke> glyph(char ch) {
    // A character without a case yields no strokes but still takes up a cell, so it shows as a
    // gap.
    switch (ch) {
        case '0':
            return {};  // drawn as a ring by text_shape
        case '1':
            return {{{0.12f, 0.22f}, {0.34f, 0.05f}, {0.34f, 0.95f}}};
        case '2': {
            Stroke s = cubic_bezier({0.06f, 0.3f}, {0.06f, -0.04f}, {0.56f, -0.04f}, {0.54f, 0.32f}, 12);
            s.push_back({0.06f, 0.95f});
            s.push_back({0.56f, 0.95f});
            return {s};
        }
        case '3': {
            Stroke a = cubic_bezier({0.06f, 0.16f}, {0.2f, -0.04f}, {0.62f, 0.02f}, {0.26f, 0.46f}, 12);
            Stroke b = cubic_bezier({0.26f, 0.46f}, {0.72f, 0.42f}, {0.6f, 1.06f}, {0.04f, 0.86f}, 12);
            // The second curve starts where the first one ends, so its first point is skipped to
            // avoid a duplicate.
            a.insert(a.end(), b.begin() + 1, b.end());
            return {a};
        }
        case '4':
            return {{{0.44f, 0.95f}, {0.44f, 0.05f}, {0.04f, 0.66f}, {0.58f, 0.66f}}};
        case '5': {
            Stroke s{{0.54f, 0.05f}, {0.14f, 0.05f}, {0.1f, 0.45f}};
            Stroke b = cubic_bezier({0.1f, 0.45f}, {0.62f, 0.26f}, {0.7f, 1.02f}, {0.05f, 0.88f}, 12);
            s.insert(s.end(), b.begin() + 1, b.end());
            return {s};
        }
        case '6': {
            Stroke s = quad_bezier({0.5f, 0.06f}, {0.06f, 0.2f}, {0.06f, 0.66f}, 10);
            return {s, arc_points({0.31f, 0.69f}, 0.25f, 0.f, 2.f * pi, 24)};
        }
        case '7':
            return {{{0.04f, 0.05f}, {0.56f, 0.05f}, {0.22f, 0.95f}}};
        case '8':
            return {arc_points({0.3f, 0.27f}, 0.2f, 0, 2 * pi, 24),
                    arc_points({0.3f, 0.71f}, 0.25f, 0, 2 * pi, 24)};
        case '9': {
            Stroke s = quad_bezier({0.54f, 0.32f}, {0.56f, 0.8f}, {0.12f, 0.94f}, 10);
            return {arc_points({0.3f, 0.31f}, 0.25f, 0, 2 * pi, 24), s};
        }
        case 'x':
            return {{{0.06f, 0.38f}, {0.54f, 0.95f}}, {{0.54f, 0.38f}, {0.06f, 0.95f}}};
        case '+':
            return {{{0.3f, 0.3f}, {0.3f, 0.9f}}, {{0.0f, 0.6f}, {0.6f, 0.6f}}};
        case '%':
            return {arc_points({0.12f, 0.2f}, 0.1f, 0, 2 * pi, 16),
                    arc_points({0.48f, 0.8f}, 0.1f, 0, 2 * pi, 16),
                    {{0.5f, 0.08f}, {0.1f, 0.92f}}};
        case 'i':
            // A stroke with two equal points has no length and shows as a dot as thick as the
            // line; '!' and '?' use this too.
            return {{{0.3f, 0.1f}, {0.3f, 0.1f}}, {{0.3f, 0.42f}, {0.3f, 0.95f}}};
        case '!':
            return {{{0.3f, 0.05f}, {0.3f, 0.66f}}, {{0.3f, 0.95f}, {0.3f, 0.95f}}};
        case '?': {
            Stroke s = cubic_bezier({0.06f, 0.26f}, {0.06f, -0.06f}, {0.58f, -0.04f}, {0.54f, 0.28f}, 12);
            s.push_back({0.3f, 0.5f});
            s.push_back({0.3f, 0.66f});
            return {s, {{0.3f, 0.95f}, {0.3f, 0.95f}}};
        }
        default:
            return {};
    }
}

}  // namespace

Shape text_shape(std::string_view text, Vec2 centre, float height) {
    // A cell is 0.6 wide plus a 0.18 gap, and the gap after the last character is taken off so the
    // text is truly centred. Three characters at height 100 give 234 - 18 = 216.
    const float advance = 0.78f * height;
    const float width = advance * static_cast<float>(text.size()) - 0.18f * height;
    const Vec2 origin{centre.x - width * 0.5f, centre.y - height * 0.5f};
    std::vector<Shape> parts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Vec2 cell = origin + Vec2{advance * static_cast<float>(i), 0};
        // Zero is a hollow ellipse with the same 0.17 thickness as the strokes, so it matches its
        // neighbours.
        if (text[i] == '0') {
            parts.push_back(onion(ellipse(cell + Vec2{0.3f, 0.5f} * height, Vec2{0.27f, 0.45f} * height),
                                  0.17f * height));
            continue;
        }
        for (const Stroke& s : glyph(text[i])) {
            if (s.empty()) {
                continue;
            }
            Stroke placed;
            for (const Vec2 p : s) {
                placed.push_back(cell + p * height);
            }
            parts.push_back(polyline(placed, 0.17f * height));
        }
    }
    // Empty text, or text with no drawable character, gives a circle of radius zero, so the caller
    // still gets a Shape and unite is not handed an empty list.
    if (parts.empty()) {
        return circle(centre, 0.f);
    }
    return unite(parts);
}

void draw_text(Canvas& cv, std::string_view text, Vec2 centre, float height, Color fill, Color outline,
               float outline_width) {
    cv.draw(text_shape(text, centre, height), fill, outline, outline_width);
}

}  // namespace asset_gen
