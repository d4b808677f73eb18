#pragma once
// Draws rectangles of a texture through an affine map onto an SDL renderer. Upright and mirrored
// rectangles, and those turned with an even scale, go through SDL's copy (filtered in every renderer,
// the software one included); only a turned rectangle with an uneven scale falls back to triangles.
#include <SDL.h>

#include <vector>

#include "platform/engine/affine2.h"
#include "platform/engine/math.h"

namespace platform {

// A colour and an opacity as SDL's 8-bit channels.
SDL_Color to_sdl(const engine::color& c, float opacity = 1.0f);

class quad_painter {
  public:
    explicit quad_painter(SDL_Renderer* renderer) : renderer_(renderer) {}
    SDL_Renderer* renderer() const { return renderer_; }

    // The part `src` (texture pixels) of the texture onto the rectangle `local`, which `to_output`
    // maps to output pixels. The texture's top left lands on local's (x, y).
    void draw(SDL_Texture* texture, const SDL_Rect& src, const engine::rect& local,
              const engine::affine2& to_output, SDL_Color tint);
    // Triangles already in output pixels (the radial fill).
    void triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices);

  private:
    SDL_Renderer* renderer_;
};

}  // namespace platform
