#include "platform/sdl/shape_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/image_pieces.h"

namespace platform {

void draw_box(draw_context& ctx, const engine::rect& r, const engine::affine2& to_output, SDL_Color tint) {
    if (ctx.painter.covered() || tint.a == 0 || r.w <= 0 || r.h <= 0) return;
    ctx.painter.note_drawn();
    SDL_Renderer* renderer = ctx.painter.renderer();
    // An opaque box needs no blending: the software renderer then fills instead of mixing every pixel.
    SDL_SetRenderDrawBlendMode(renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
    const engine::vec2 p0 = to_output.apply({r.x, r.y}), p1 = to_output.apply({r.x + r.w, r.y}),
                       p2 = to_output.apply({r.x + r.w, r.y + r.h}), p3 = to_output.apply({r.x, r.y + r.h});
    if (to_output.b == 0 && to_output.c == 0) {
        // A filled rectangle, not a stretched texture: the software renderer clips a stretched
        // one-pixel texture away entirely.
        const float x0 = std::round(std::min(p0.x, p2.x)), x1 = std::round(std::max(p0.x, p2.x));
        const float y0 = std::round(std::min(p0.y, p2.y)), y1 = std::round(std::max(p0.y, p2.y));
        const SDL_FRect box{x0, y0, x1 - x0, y1 - y0};
        if (tint.a < 255 && ctx.prescaled) {
            // Blending a fill mixes pixel by pixel in the software renderer; a copy of a texture of
            // the colour goes through its fast path.
            const int w = static_cast<int>(box.w), h = static_cast<int>(box.h);
            if (SDL_Texture* t = ctx.prescaled->solid(w, h, tint)) {
                SDL_SetTextureColorMod(t, 255, 255, 255);
                SDL_SetTextureAlphaMod(t, 255);
                const SDL_Rect src{0, 0, w, h};
                SDL_RenderCopyF(renderer, t, &src, &box);
                return;
            }
        }
        SDL_RenderFillRectF(renderer, &box);
        return;
    }
    const SDL_Vertex quad[6] = {{{p0.x, p0.y}, tint, {0, 0}}, {{p1.x, p1.y}, tint, {0, 0}},
                                {{p2.x, p2.y}, tint, {0, 0}}, {{p0.x, p0.y}, tint, {0, 0}},
                                {{p2.x, p2.y}, tint, {0, 0}}, {{p3.x, p3.y}, tint, {0, 0}}};
    SDL_RenderGeometry(renderer, nullptr, quad, 6, nullptr, 0);
}

void draw_rounded(draw_context& ctx, const engine::rect& r, const engine::affine2& to_output, SDL_Color tint,
                  float radius) {
    radius = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    if (radius <= 0) return draw_box(ctx, r, to_output, tint);
    // The disc's nine-slice, laid out at the scale where its border is the radius.
    const float k = radius / texture_store::disc_border;
    const int border[4] = {texture_store::disc_border, texture_store::disc_border, texture_store::disc_border,
                           texture_store::disc_border};
    const engine::affine2 at =
        to_output * engine::affine2::translate({r.x, r.y}) * engine::affine2::scale({k, k});
    for (const image_piece& p :
         nine_slice(texture_store::disc_size, texture_store::disc_size, border, {0, 0, r.w / k, r.h / k}))
        ctx.painter.draw(ctx.textures.disc(), SDL_Rect{p.sx, p.sy, p.sw, p.sh}, p.dst, at, tint);
}

void draw_segment(draw_context& ctx, engine::vec2 from, engine::vec2 to, float width,
                  const engine::affine2& to_output, SDL_Color tint) {
    const engine::vec2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    if (length <= 0 || width <= 0) return;
    const engine::affine2 along =
        to_output * engine::affine2::translate(from) *
        engine::affine2{d.x / length, d.y / length, -d.y / length, d.x / length, 0, 0};
    draw_box(ctx, {0, -width * 0.5f, length, width}, along, tint);
}

}  // namespace platform
