#include "platform/sdl/image_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/image_pieces.h"
#include "platform/sdl/shape_drawing.h"

namespace platform {

namespace {
engine::color darkened(engine::color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
constexpr float pressed_shade = 0.8f;
constexpr float disabled_shade = 0.6f;

void draw_radial(draw_context& ctx, SDL_Texture* texture, const engine::rect& dst, float amount,
                 const engine::affine2& to_output, SDL_Color tint) {
    const auto fan = radial_fan(dst, amount);
    if (fan.size() < 3) return;
    auto vertex = [&](engine::vec2 p) {
        const engine::vec2 o = to_output.apply(p);
        return SDL_Vertex{{o.x, o.y}, tint, {(p.x - dst.x) / dst.w, (p.y - dst.y) / dst.h}};
    };
    std::vector<SDL_Vertex> triangles;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        triangles.push_back(vertex(fan[0]));
        triangles.push_back(vertex(fan[i]));
        triangles.push_back(vertex(fan[i + 1]));
    }
    ctx.painter.triangles(texture, triangles);
}
// The software renderer's fast path: the picture scaled ahead to its size on the output, then copied.
bool draw_prescaled(draw_context& ctx, const drawn_object& at, const engine::ui::image& image,
                    const engine::sprite_ref& picture, const engine::rect& dst, bool slice, SDL_Color tint) {
    const engine::affine2& m = at.to_output;
    if (!ctx.prescaled || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    const engine::vec2 p0 = m.apply({dst.x, dst.y}), p1 = m.apply({dst.x + dst.w, dst.y + dst.h});
    const int w = static_cast<int>(std::round(p1.x) - std::round(p0.x));
    const int h = static_cast<int>(std::round(p1.y) - std::round(p0.y));
    if (slice) {
        if (std::abs(m.a - m.d) > 1e-4f * m.a) return false;
        // A nine-slice's borders are one local unit per picture pixel.
        SDL_Texture* t = ctx.prescaled->get(picture, w, h, true, m.a);
        if (t) ctx.painter.draw(t, SDL_Rect{0, 0, w, h}, dst, m, tint);
        return t != nullptr;
    }
    if (image.uv.w <= 0 || image.uv.h <= 0) return false;
    const int sw = static_cast<int>(std::lround(w / image.uv.w)),
              sh = static_cast<int>(std::lround(h / image.uv.h));
    SDL_Texture* t = ctx.prescaled->get(picture, sw, sh, false);
    if (!t) return false;
    for (const image_piece& p : tiled(sw, sh, image.uv, dst))
        ctx.painter.draw(t, SDL_Rect{p.sx, p.sy, p.sw, p.sh}, p.dst, m, tint);
    return true;
}
// A nine-slice's middle of one colour, stretched over `piece`: the same pixels come from copying a
// tile of that colour unscaled over the same whole pixels, several times cheaper with the software
// renderer, whose stretching also allocates a buffer of the piece's size each time.
bool draw_flat_middle(draw_context& ctx, const image_piece& piece, const engine::affine2& m, SDL_Color tint,
                      SDL_Color colour) {
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    const engine::vec2 p0 = m.apply({piece.dst.x, piece.dst.y});
    const engine::vec2 p1 = m.apply({piece.dst.x + piece.dst.w, piece.dst.y + piece.dst.h});
    const int x0 = static_cast<int>(std::round(p0.x)), x1 = static_cast<int>(std::round(p1.x));
    const int y0 = static_cast<int>(std::round(p0.y)), y1 = static_cast<int>(std::round(p1.y));
    if (x1 - x0 == piece.sw && y1 - y0 == piece.sh) return false;  // not stretched: nothing to gain
    SDL_Texture* tile = ctx.textures.flat_tile(colour);
    if (!tile) return false;
    constexpr int n = texture_store::flat_tile_size;
    for (int y = y0; y < y1; y += n)
        for (int x = x0; x < x1; x += n) {
            const int w = std::min(n, x1 - x), h = std::min(n, y1 - y);
            ctx.painter.draw(
                tile, SDL_Rect{0, 0, w, h},
                {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
                engine::affine2{}, tint);
        }
    return true;
}
}  // namespace

button_look look_of(const engine::ui::image& image, const engine::ui::button* button) {
    button_look look{image.picture, image.tint};
    if (!button) return look;
    look.picture = button->look_picture(image.picture);
    // Without a picture of its own for how it stands, the button darkens the normal one.
    if (!button->interactable) {
        if (!button->disabled_picture) look.tint = darkened(look.tint, disabled_shade);
    } else if (button->pressed() && !button->pressed_picture) {
        look.tint = darkened(look.tint, pressed_shade);
    }
    return look;
}

bool image_covers(draw_context& ctx, const drawn_object& at, const engine::ui::image& image,
                  const engine::ui::button* button, const SDL_Rect& area, SDL_Color* box_colour) {
    const engine::affine2& m = at.to_output;
    if (image.fill != engine::ui::fill_method::none || m.b != 0 || m.c != 0) return false;
    const button_look look = look_of(image, button);
    const SDL_Color tint = to_sdl(look.tint, at.opacity);
    if (tint.a != 255) return false;
    engine::rect r = at.local;
    if (look.picture && image.preserve_aspect)
        r = fit_aspect(at.local, look.picture->width, look.picture->height);
    if (r.w <= 0 || r.h <= 0) return false;
    // Rounded to whole pixels as every upright copy and box is.
    const engine::vec2 p0 = m.apply({r.x, r.y}), p1 = m.apply({r.x + r.w, r.y + r.h});
    const float x0 = std::round(std::min(p0.x, p1.x)), x1 = std::round(std::max(p0.x, p1.x));
    const float y0 = std::round(std::min(p0.y, p1.y)), y1 = std::round(std::max(p0.y, p1.y));
    if (x0 > area.x || y0 > area.y || x1 < area.x + area.w || y1 < area.y + area.h) return false;
    // Only now the texture, which may mean decoding the picture: the frame's first walk looks at every
    // image, and a picture that could never cover the area is left to the drawing, after the frame's
    // new texts are rendered, by when the picture workers have likely decoded it.
    if (look.picture && !texture_store::opaque(ctx.textures.of(*look.picture))) return false;
    if (!look.picture && box_colour) *box_colour = tint;
    return true;
}

void draw_picture(draw_context& ctx, const engine::sprite& picture, const engine::rect& r,
                  const engine::affine2& to_output, SDL_Color tint) {
    ctx.painter.draw(ctx.textures.of(picture), SDL_Rect{0, 0, picture.width, picture.height}, r, to_output,
                     tint);
}

void draw_turntable(draw_context& ctx, const drawn_object& at, const engine::ui::turntable& table) {
    const engine::sprite_ref& pic = table.shown_picture();
    const SDL_Color tint = to_sdl(table.shown_tint(), at.opacity);
    if (!pic) return draw_box(ctx, at.local, at.to_output * table.turn_of(at.local), tint);
    // Every angle is a new width, so the picture is scaled as it is drawn, never scaled ahead.
    const engine::rect dst = fit_aspect(at.local, pic->width, pic->height);
    ctx.painter.draw(ctx.textures.of(*pic), SDL_Rect{0, 0, pic->width, pic->height}, dst,
                     at.to_output * table.turn_of(dst), tint);
}

void draw_image(draw_context& ctx, const drawn_object& at, const engine::ui::image& image,
                const engine::ui::button* button) {
    const button_look look = look_of(image, button);
    const SDL_Color tint = to_sdl(look.tint, at.opacity);
    if (tint.a == 0) return;
    const float amount = image.fill == engine::ui::fill_method::none ? 1.0f : image.fill_amount;
    if (amount <= 0) return;

    if (!look.picture) {
        // No picture: a plain rectangle of the tint, filled like a picture would be.
        engine::rect r = at.local;
        if (image.fill == engine::ui::fill_method::horizontal) r.w *= amount;
        if (image.fill == engine::ui::fill_method::vertical)
            r = {r.x, r.y + r.h * (1 - amount), r.w, r.h * amount};
        if (image.fill == engine::ui::fill_method::radial)
            return draw_radial(ctx, ctx.textures.white(), r, amount, at.to_output, tint);
        return draw_box(ctx, r, at.to_output, tint);
    }

    const engine::sprite& pic = *look.picture;
    SDL_Texture* texture = ctx.textures.of(pic);
    if (!texture) return;
    const engine::rect dst = image.preserve_aspect ? fit_aspect(at.local, pic.width, pic.height) : at.local;
    auto draw_piece = [&](const image_piece& p) {
        ctx.painter.draw(texture, SDL_Rect{p.sx, p.sy, p.sw, p.sh}, p.dst, at.to_output, tint);
    };
    const bool has_border = pic.border[0] || pic.border[1] || pic.border[2] || pic.border[3];
    const bool slice = image.sliced && has_border && !image.preserve_aspect;
    if (image.fill == engine::ui::fill_method::none &&
        draw_prescaled(ctx, at, image, look.picture, dst, slice, tint))
        return;
    switch (image.fill) {
        case engine::ui::fill_method::horizontal:
            return draw_piece(filled_horizontal(pic.width, pic.height, dst, amount));
        case engine::ui::fill_method::vertical:
            return draw_piece(filled_vertical(pic.width, pic.height, dst, amount));
        case engine::ui::fill_method::radial:
            return draw_radial(ctx, texture, dst, amount, at.to_output, tint);
        case engine::ui::fill_method::none:
            break;
    }
    if (slice) {
        const SDL_Color* flat = ctx.textures.flat_middle(pic);
        for (const image_piece& p : nine_slice(pic.width, pic.height, pic.border, at.local)) {
            const bool middle = p.sx == pic.border[0] && p.sy == pic.border[1] &&
                                p.sx + p.sw == pic.width - pic.border[2] &&
                                p.sy + p.sh == pic.height - pic.border[3];
            if (!(flat && middle && draw_flat_middle(ctx, p, at.to_output, tint, *flat))) draw_piece(p);
        }
        return;
    }
    for (const image_piece& p : tiled(pic.width, pic.height, image.uv, dst)) draw_piece(p);
}

}  // namespace platform
