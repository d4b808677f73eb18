#pragma once
// Draws rectangles of a texture through an affine map onto an SDL renderer. Upright and mirrored
// rectangles, and those turned with an even scale, go through SDL's copy (filtered in every renderer,
// the software one included); only a turned rectangle with an uneven scale falls back to triangles.
#include <SDL.h>

#include <vector>

#include "platform/engine/affine2.h"
#include "platform/engine/math.h"

namespace platform {

class prescaled_pictures;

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

    // An opaque texture drawn upright at full opacity is copied without blending (the same pixels,
    // far cheaper in the software renderer). Off only to compare against.
    void set_opaque_copies(bool on) { opaque_copies_ = on; }
    bool opaque_copies() const { return opaque_copies_; }

    // While set nothing reaches the renderer: what is drawn is entirely covered by something opaque
    // drawn later in the frame. The callers still do their bookkeeping (cached texts, pictures kept
    // scaled ahead), so uncovering it costs nothing new.
    void set_covered(bool on) { covered_ = on; }
    bool covered() const { return covered_; }

    // While set, every pixel the next copies land on is of this opaque colour (they are the first
    // drawn over a full-canvas box of it), so an opaque picture faded over it can be copied from a
    // texture of the two already blended (`composites`, the software renderer's).
    void set_backdrop(const SDL_Color* colour) {
        on_backdrop_ = colour != nullptr;
        if (colour) backdrop_ = *colour;
    }
    void set_composites(prescaled_pictures* composites) { composites_ = composites; }
    // Whether anything reached the renderer since the last `clear_drawn`.
    bool drawn() const { return drawn_; }
    void clear_drawn() { drawn_ = false; }
    void note_drawn() { drawn_ = true; }

  private:
    SDL_Renderer* renderer_;
    bool opaque_copies_ = true;
    bool covered_ = false;
    bool on_backdrop_ = false;
    SDL_Color backdrop_{};
    prescaled_pictures* composites_ = nullptr;
    bool drawn_ = false;
};

}  // namespace platform
