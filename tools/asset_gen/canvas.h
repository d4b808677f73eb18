#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "color.h"
#include "geometry.h"
#include "shapes.h"

namespace asset_gen {

// Colour of a fill at a point in design units.
using Paint = std::function<Color(Vec2)>;

Paint solid(Color c);
Paint linear_gradient(Vec2 from, Color c0, Vec2 to, Color c1);
Paint radial_gradient(Vec2 centre, float radius, Color inner, Color outer);

// An RGBA picture with an anti-aliasing rasteriser for signed-distance shapes.
// Shapes are given in design units; the view maps them to pixels, so one drawing
// routine serves a portrait and a smaller icon alike.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Design point p lands on pixel p * scale + origin.
    void set_view(float scale, Vec2 origin);
    float view_scale() const { return scale_; }

    void clear(Color c);
    void fill(const Shape& s, const Paint& paint, float opacity = 1.f);
    void fill(const Shape& s, Color c, float opacity = 1.f) { fill(s, solid(c), opacity); }
    // Fills only where the clip shape is, e.g. markings that must stay on a body.
    void fill_clipped(const Shape& s, const Paint& paint, const Shape& clip, float opacity = 1.f);
    void fill_clipped(const Shape& s, Color c, const Shape& clip, float opacity = 1.f) {
        fill_clipped(s, solid(c), clip, opacity);
    }
    // The house style: a fill with a thick dark outline around it.
    void draw(const Shape& s, const Paint& paint, Color outline, float outline_width);
    void draw(const Shape& s, Color c, Color outline, float outline_width) {
        draw(s, solid(c), outline, outline_width);
    }
    // Lays another canvas of the same size over this one, optionally only inside a clip shape.
    void composite(const Canvas& layer, float opacity = 1.f, const Shape* clip = nullptr);
    // A soft blurred copy of the layer's coverage, tinted, for drop shadows and glows.
    void shadow_of(const Canvas& layer, Vec2 pixel_offset, int blur_radius, Color tint);

    // Straight-alpha 8-bit RGBA rows, top row first.
    std::vector<std::uint8_t> rgba8() const;
    // Pixel bounds of everything more opaque than the threshold; x1/y1 are exclusive.
    // An empty canvas answers a box with x0 >= x1.
    Box opaque_bounds(float threshold) const;
    // Premultiplied pixel, for checks.
    Color pixel(int x, int y) const { return px_[static_cast<std::size_t>(y * width_ + x)]; }

  private:
    struct Span {
        int x0, y0, x1, y1;
    };
    Span span_of(const Box& b) const;
    Vec2 design_point(int x, int y) const;
    void blend(int x, int y, Color c, float alpha);

    int width_;
    int height_;
    float scale_ = 1.f;
    Vec2 origin_{};
    std::vector<Color> px_;  // premultiplied
};

}  // namespace asset_gen
