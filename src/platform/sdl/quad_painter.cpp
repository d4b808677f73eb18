/*
 * Turns a textured rectangle and an affine map into one SDL call, trying the cases in order: edges
 * parallel to the axes, a turn with an even scale, then two triangles. The tint travels as the
 * texture's colour and alpha mod in the copies and as vertex colours in the triangles. Mods and
 * blend mode stay on a texture after a call, so a copy without blending puts the blend mode back.
 * Both drawing methods return early while covered and otherwise raise the drawn flag, which tells
 * the caller that a backdrop may no longer hold.
 */
#include "platform/sdl/quad_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/prescaled_pictures.h"
#include "platform/sdl/texture_store.h"

namespace platform {

SDL_Color to_sdl(const engine::color& c, float opacity) {
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
    // The clamp comes first because casting a float outside the Uint8 range is undefined.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * opacity)};
}

void quad_painter::draw(SDL_Texture* texture, const SDL_Rect& src, const engine::rect& local,
                        const engine::affine2& m, SDL_Color tint) {
    if (covered_ || !texture || tint.a == 0 || local.w <= 0 || local.h <= 0 || src.w <= 0 || src.h <= 0)
        return;
    drawn_ = true;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // The tolerance grows with the map, so the shape tests below work alike for tiny and huge
    // scales: an upright scale of 2 gives 1e-4 * 4 = 0.0004. Zero means the whole map collapses to
    // a point.
    const float eps = 1e-4f * (std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d));
    if (eps == 0) return;

    if (std::abs(m.b) <= eps && std::abs(m.c) <= eps) {
        // Edges on whole pixels: neighbouring pieces (a nine-slice) then share their edges exactly,
        // where rounding each piece on its own leaves one-pixel seams.
        const engine::vec2 p0 = m.apply({local.x, local.y});
        const engine::vec2 p1 = m.apply({local.x + local.w, local.y + local.h});
        // Example: a piece from 10.4 to 20.6 gets the edges 10 and 21, and its neighbour starting
        // at 20.6 starts at 21 too. Min and max put the corners in order when a scale is negative.
        const float x0 = std::round(std::min(p0.x, p1.x)), x1 = std::round(std::max(p0.x, p1.x));
        const float y0 = std::round(std::min(p0.y, p1.y)), y1 = std::round(std::max(p0.y, p1.y));
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        // Sorting the corners lost the sign of the scale, so the mirroring is handed to SDL as
        // flip flags.
        const int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
        // Unscaled only: scaling the blend of the two is not blending the scaled picture.
        if (flip == 0 && on_backdrop_ && composites_ && tint.a < 255 && tint.r == 255 && tint.g == 255 &&
            tint.b == 255 && dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h)) {
            if (SDL_Texture* both = composites_->over(texture, backdrop_, tint.a)) {
                // The fade is already in the blended texture, hence neutral mods and no blending.
                // A null result from `over` falls through to the ordinary copy below.
                SDL_SetTextureBlendMode(both, SDL_BLENDMODE_NONE);
                SDL_SetTextureColorMod(both, 255, 255, 255);
                SDL_SetTextureAlphaMod(both, 255);
                SDL_RenderCopyF(renderer_, both, &src, &dst);
                SDL_SetTextureBlendMode(both, SDL_BLENDMODE_BLEND);
                return;
            }
        }
        if (flip == 0 && opaque_copies_ && tint.a == 255 && texture_store::opaque(texture)) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else if (flip == 0)
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        return;
    }

    // A mirror image is a turn of the picture flipped first: take the flip out, then look for a turn
    // with an even scale.
    engine::affine2 turn = m;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // Example: a=0, b=1, c=1, d=0 has determinant -1. Negating a and b leaves a=0, b=-1, c=1, d=0,
    // a turn by -90 degrees of the picture flipped horizontally.
    if (m.determinant() < 0) {
        turn.a = -turn.a;
        turn.b = -turn.b;
        flip = SDL_FLIP_HORIZONTAL;
    }
    if (std::abs(turn.a - turn.d) <= eps && std::abs(turn.b + turn.c) <= eps) {
        const float s = std::hypot(turn.a, turn.b);
        const double degrees = std::atan2(turn.b, turn.a) * 180.0 / std::numbers::pi;
        // With a null centre SDL turns the copy about the middle of `dst`, so the unturned
        // rectangle is laid around the mapped centre.
        const engine::vec2 centre = m.apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
        const SDL_FRect dst{centre.x - s * local.w * 0.5f, centre.y - s * local.h * 0.5f, s * local.w,
                            s * local.h};
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, flip);
        return;
    }

    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    const float u0 = static_cast<float>(src.x) / tw, v0 = static_cast<float>(src.y) / th;
    const float u1 = static_cast<float>(src.x + src.w) / tw, v1 = static_cast<float>(src.y + src.h) / th;
    auto vertex = [&](float x, float y, float u, float v) {
        const engine::vec2 p = m.apply({x, y});
        return SDL_Vertex{{p.x, p.y}, tint, {u, v}};
    };
    const SDL_Vertex quad[6] = {vertex(local.x, local.y, u0, v0),
                                vertex(local.x + local.w, local.y, u1, v0),
                                vertex(local.x + local.w, local.y + local.h, u1, v1),
                                vertex(local.x, local.y, u0, v0),
                                vertex(local.x + local.w, local.y + local.h, u1, v1),
                                vertex(local.x, local.y + local.h, u0, v1)};
    // The tint is in the vertices here, so the mods set at the top go back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, quad, 6, nullptr, 0);
}

// With no index list, every three vertices in a row make one triangle, each vertex bringing its
// own colour.
void quad_painter::triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) {
    if (covered_ || !texture || vertices.size() < 3) return;
    drawn_ = true;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace platform
