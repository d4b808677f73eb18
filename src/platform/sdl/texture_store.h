#pragma once
// Textures of one SDL renderer. A sprite's texture is made the first time it is drawn and kept in
// the sprite itself, tagged with the store that made it, so a picture shared by many images is
// uploaded once, and a texture never outlives (or is freed after) its renderer.
#include <SDL.h>

#include <map>
#include <memory>

#include "platform/engine/sprite.h"

namespace platform {

class texture_store {
  public:
    explicit texture_store(SDL_Renderer* renderer);
    ~texture_store();
    texture_store(const texture_store&) = delete;
    texture_store& operator=(const texture_store&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Null when the sprite has no pixels (its file would not decode) or the renderer refuses it.
    SDL_Texture* of(const engine::sprite& sprite);

    // Built-in shapes: a white square (radial fills without a picture) and a white anti-aliased
    // rounded square whose nine-slice (border disc_border on every side) draws capsules and rounded
    // rectangles. Both are large enough that clipping a stretched slice of them keeps whole pixels.
    SDL_Texture* white() const { return white_; }
    SDL_Texture* disc() const { return disc_; }
    static constexpr int disc_size = 96;
    static constexpr int disc_border = 32;
    static constexpr int white_size = 16;

    // An ARGB8888 texture from straight RGBA8 pixels, linear filtering, alpha blending. One without a
    // single pixel short of opaque is marked so (`opaque`).
    SDL_Texture* upload(const std::uint8_t* rgba, int width, int height);

    // Whether every pixel of the texture is opaque: copied at full opacity it covers what is beneath,
    // so it needs no blending.
    static bool opaque(SDL_Texture* texture);
    static void mark_opaque(SDL_Texture* texture);

    // The colour of every pixel of a nine-slice picture's middle, when they are all one (the interface
    // kit's frames), found as it is uploaded; null for any other picture or before its upload.
    const SDL_Color* flat_middle(const engine::sprite& sprite) const;
    // A square of one colour, kept for the renderer's life: a flat middle is copied from it unscaled
    // instead of stretched, which is the software renderer's slowest copy.
    SDL_Texture* flat_tile(SDL_Color colour);
    static constexpr int flat_tile_size = 64;

  private:
    SDL_Renderer* renderer_;
    std::shared_ptr<int> alive_;  // the sprites' textures check it before freeing themselves
    SDL_Texture* white_ = nullptr;
    SDL_Texture* disc_ = nullptr;
    std::map<Uint32, SDL_Texture*> flat_tiles_;  // by colour
};

}  // namespace platform
