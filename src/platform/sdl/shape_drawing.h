#pragma once
// Plain shapes in a tint: rectangles, rounded rectangles and capsules, and thick line segments.
#include "platform/sdl/draw_context.h"

namespace platform {

void draw_box(draw_context& ctx, const engine::rect& r, const engine::affine2& to_output, SDL_Color tint);
// Corners rounded by `radius` (in r's units); a radius of half the short side draws a capsule.
void draw_rounded(draw_context& ctx, const engine::rect& r, const engine::affine2& to_output, SDL_Color tint,
                  float radius);
void draw_segment(draw_context& ctx, engine::vec2 from, engine::vec2 to, float width,
                  const engine::affine2& to_output, SDL_Color tint);

}  // namespace platform
