/*
 * Rasterises signed-distance shapes into a premultiplied float buffer and turns that into 8-bit
 * pixels. The fills walk a clamped pixel rectangle taken from the shape's bounds, map each pixel
 * centre back to design units, turn the distance there into coverage and blend the paint by it.
 * set_view affects later drawing only and leaves existing pixels alone. Compositing and shadows
 * read another canvas pixel by pixel and take no account of that canvas's view.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace asset_gen {

namespace {

// Coverage of a pixel whose centre lies d pixels from the edge (negative inside).
float coverage(float d_pixels) {
    // A centre right on the edge gives 0.5. Half a pixel inside gives 1 and half a pixel outside
    // gives 0, so the soft edge is one pixel wide.
    return clamp01(0.5f - d_pixels);
}

}  // namespace

Paint solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint linear_gradient(Vec2 from, Color c0, Vec2 to, Color c1) {
    const Vec2 d = to - from;
    // The lower limit avoids a division by zero when both points coincide; the result is then c0
    // everywhere.
    const float len2 = std::max(dot(d, d), 1e-6f);
    return [from, d, len2, c0, c1](Vec2 p) { return mix(c0, c1, clamp01(dot(p - from, d) / len2)); };
}

Paint radial_gradient(Vec2 centre, float radius, Color inner, Color outer) {
    return [centre, radius, inner, outer](Vec2 p) {
        // Beyond the radius the outer colour continues. The radius must be above zero, as it is
        // divided by unchecked.
        return mix(inner, outer, clamp01(length(p - centre) / radius));
    };
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      px_(static_cast<std::size_t>(width * height), Color{0.f, 0.f, 0.f, 0.f}) {}

void Canvas::set_view(float scale, Vec2 origin) {
    scale_ = scale;
    origin_ = origin;
}

void Canvas::clear(Color c) {
    // Colours come in with straight alpha and are stored premultiplied: white at alpha 0.5 becomes
    // 0.5 in all four channels. Old pixels are replaced, not blended.
    std::fill(px_.begin(), px_.end(), Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a});
}

Canvas::Span Canvas::span_of(const Box& b) const {
    // One pixel of margin for the anti-aliased fringe.
    const int x0 = static_cast<int>(std::floor(b.x0 * scale_ + origin_.x)) - 1;
    const int y0 = static_cast<int>(std::floor(b.y0 * scale_ + origin_.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(b.x1 * scale_ + origin_.x)) + 1;
    const int y1 = static_cast<int>(std::ceil(b.y1 * scale_ + origin_.y)) + 1;
    // The end values are exclusive. A box wholly off the canvas ends up with a start at or past
    // its end, so the callers' loops do not run.
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, width_), std::min(y1, height_)};
}

Vec2 Canvas::design_point(int x, int y) const {
    // The inverse of the view, taken at the pixel's centre, so the scale must not be zero. With
    // scale 2 and origin 10, pixel 10 maps to 0.25.
    return {(static_cast<float>(x) + 0.5f - origin_.x) / scale_,
            (static_cast<float>(y) + 0.5f - origin_.y) / scale_};
}

void Canvas::blend(int x, int y, Color c, float alpha) {
    // Source-over blending with a straight colour onto a premultiplied pixel. Red at alpha 0.5
    // over opaque white gives 1, 0.5, 0.5 and stays opaque. The coordinates are not checked, so
    // callers must stay inside the canvas.
    const float a = c.a * alpha;
    if (a <= 0.f) {
        return;
    }
    Color& d = px_[static_cast<std::size_t>(y * width_ + x)];
    const float k = 1.f - a;
    d.r = c.r * a + d.r * k;
    d.g = c.g * a + d.g * k;
    d.b = c.b * a + d.b * k;
    d.a = a + d.a * k;
}

void Canvas::fill(const Shape& s, const Paint& paint, float opacity) {
    const Span sp = span_of(s.bounds);
    for (int y = sp.y0; y < sp.y1; ++y) {
        for (int x = sp.x0; x < sp.x1; ++x) {
            const Vec2 p = design_point(x, y);
            // Distances come in design units. Multiplying by the scale turns them into pixels,
            // which keeps the edge equally sharp at any size.
            const float cov = coverage(s.sdf(p) * scale_);
            if (cov > 0.f) {
                blend(x, y, paint(p), cov * opacity);
            }
        }
    }
}

void Canvas::fill_clipped(const Shape& s, const Paint& paint, const Shape& clip, float opacity) {
    const Span sp = span_of(s.bounds.intersected(clip.bounds));
    for (int y = sp.y0; y < sp.y1; ++y) {
        for (int x = sp.x0; x < sp.x1; ++x) {
            const Vec2 p = design_point(x, y);
            const float cov = coverage(s.sdf(p) * scale_);
            if (cov <= 0.f) {
                continue;
            }
            const float clip_cov = coverage(clip.sdf(p) * scale_);
            if (clip_cov > 0.f) {
                // The two coverages are multiplied, so the soft edges of both the shape and the
                // clip survive.
                blend(x, y, paint(p), cov * clip_cov * opacity);
            }
        }
    }
}

void Canvas::draw(const Shape& s, const Paint& paint, Color outline, float outline_width) {
    const Span sp = span_of(s.bounds.grown(outline_width));
    const float w = outline_width * scale_;
    for (int y = sp.y0; y < sp.y1; ++y) {
        for (int x = sp.x0; x < sp.x1; ++x) {
            const Vec2 p = design_point(x, y);
            const float d = s.sdf(p) * scale_;
            // Moving the edge out by w puts the whole outline outside the shape, which is why the
            // bounds were grown first.
            const float outer = coverage(d - w);
            if (outer <= 0.f) {
                continue;
            }
            // The outline colour is laid under the interior too, and the paint goes over it. That
            // leaves no light seam between them, but a translucent paint lets the outline colour
            // show through.
            blend(x, y, outline, outer);
            const float inner = coverage(d);
            if (inner > 0.f) {
                blend(x, y, paint(p), inner);
            }
        }
    }
}

void Canvas::composite(const Canvas& layer, float opacity, const Shape* clip) {
    // Layers are aligned at the top left corner, and only the area common to both is touched.
    const int w = std::min(width_, layer.width_);
    const int h = std::min(height_, layer.height_);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color& s = layer.px_[static_cast<std::size_t>(y * layer.width_ + x)];
            if (s.a <= 0.f) {
                continue;
            }
            float k = opacity;
            if (clip != nullptr) {
                // The clip is measured in this canvas's view, not the layer's.
                k *= coverage(clip->sdf(design_point(x, y)) * scale_);
                if (k <= 0.f) {
                    continue;
                }
            }
            Color& d = px_[static_cast<std::size_t>(y * width_ + x)];
            // Layer pixels are already premultiplied, so k scales all four channels and the colour
            // is not multiplied by alpha again.
            const float inv = 1.f - s.a * k;
            d.r = s.r * k + d.r * inv;
            d.g = s.g * k + d.g * inv;
            d.b = s.b * k + d.b * inv;
            d.a = s.a * k + d.a * inv;
        }
    }
}

void Canvas::shadow_of(const Canvas& layer, Vec2 off, int radius, Color tint) {
    const int w = layer.width_;
    const int h = layer.height_;
    // Separable box blur of the alpha channel, run twice for a softer, nearly Gaussian falloff.
    std::vector<float> a(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = layer.px_[i].a;
    }
    std::vector<float> tmp(a.size());
    const float norm = 1.f / static_cast<float>(2 * radius + 1);
    // A radius of 0 skips the blur and gives a hard-edged copy.
    for (int pass = 0; pass < 2 && radius > 0; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.f;
                for (int k = -radius; k <= radius; ++k) {
                    // Reads past the border repeat the edge pixel: with radius 2, x = 0 averages
                    // columns 0, 0, 0, 1 and 2. Results go to tmp, because the next pixels still
                    // need the unblurred values.
                    const int xx = std::clamp(x + k, 0, w - 1);
                    sum += a[static_cast<std::size_t>(y * w + xx)];
                }
                tmp[static_cast<std::size_t>(y * w + x)] = sum * norm;
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.f;
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = std::clamp(y + k, 0, h - 1);
                    sum += tmp[static_cast<std::size_t>(yy * w + x)];
                }
                a[static_cast<std::size_t>(y * w + x)] = sum * norm;
            }
        }
    }
    const int dx = static_cast<int>(std::lround(off.x));
    const int dy = static_cast<int>(std::lround(off.y));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Looks back from the target to its source: with dx = 6, pixel 10 reads column 4. The
            // offset is rounded to whole pixels, and targets with no source in the layer are left
            // alone.
            const int sx = x - dx;
            const int sy = y - dy;
            if (sx < 0 || sy < 0 || sx >= w || sy >= h) {
                continue;
            }
            blend(x, y, tint, a[static_cast<std::size_t>(sy * w + sx)]);
        }
    }
}

Box Canvas::opaque_bounds(float threshold) const {
    // Starts inside out, so the first matching pixel sets all four sides. A single hit at (3, 5)
    // gives 3, 5, 4, 6.
    Box b{static_cast<float>(width_), static_cast<float>(height_), 0.f, 0.f};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (px_[static_cast<std::size_t>(y * width_ + x)].a > threshold) {
                b.x0 = std::min(b.x0, static_cast<float>(x));
                b.y0 = std::min(b.y0, static_cast<float>(y));
                b.x1 = std::max(b.x1, static_cast<float>(x + 1));
                b.y1 = std::max(b.y1, static_cast<float>(y + 1));
            }
        }
    }
    return b;
}

std::vector<std::uint8_t> Canvas::rgba8() const {
    std::vector<std::uint8_t> out(px_.size() * 4);
    auto to8 = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.f)); };
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Color& p = px_[i];
        const float a = clamp01(p.a);
        // Dividing by alpha undoes the premultiplication: red stored as 0.5 with alpha 0.5 comes
        // out as 255 and 128. Pixels with zero alpha become transparent black instead of being
        // divided by zero.
        const float inv = a > 0.f ? 1.f / a : 0.f;
        out[i * 4 + 0] = a > 0.f ? to8(p.r * inv) : 0;
        out[i * 4 + 1] = a > 0.f ? to8(p.g * inv) : 0;
        out[i * 4 + 2] = a > 0.f ? to8(p.b * inv) : 0;
        out[i * 4 + 3] = to8(a);
    }
    return out;
}

}  // namespace asset_gen
