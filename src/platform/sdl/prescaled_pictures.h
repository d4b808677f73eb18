#pragma once
// For SDL's software renderer only: pictures kept already scaled (and nine-sliced) to the size they
// are drawn at. Scaling with filtering is the software renderer's slowest copy; a static screen then
// costs plain copies. A picture is scaled ahead only once it has been drawn at the same size two
// frames running, so a tween that changes its size every frame does not fill the cache, and only
// so many pixels are scaled ahead a frame (the rest wait for the next ones, drawn as before). Entries
// unused for a few seconds, or whose picture is gone, are dropped.
#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "platform/engine/sprite.h"
#include "platform/sdl/texture_store.h"

namespace platform {

class prescaled_pictures {
  public:
    explicit prescaled_pictures(texture_store& textures) : textures_(textures) {}
    ~prescaled_pictures();
    prescaled_pictures(const prescaled_pictures&) = delete;
    prescaled_pictures& operator=(const prescaled_pictures&) = delete;

    // The picture as a texture of width x height pixels, nine-sliced when `sliced` with its borders
    // `border_scale` pixels wide per picture pixel; null while it is not (yet) worth keeping.
    SDL_Texture* get(const engine::sprite_ref& picture, int width, int height, bool sliced,
                     float border_scale = 1);
    // A box of one colour as a texture of that colour (blended without tinting, the software
    // renderer's fast copy); null while it is not (yet) worth keeping.
    SDL_Texture* solid(int width, int height, SDL_Color color);
    // One of this cache's opaque scaled pictures blended at `alpha` over an opaque box of `under`, as one
    // opaque texture of its size: the menu's pattern over its plain colour is then a copy, not a blend,
    // wherever it drifts. Made by the renderer's own blending, so the pixels are the same; null while it is
    // not (yet) worth keeping.
    SDL_Texture* over(SDL_Texture* texture, SDL_Color under, Uint8 alpha);
    void end_frame();

    // How many pictures and boxes are kept scaled ahead.
    std::size_t size() const;

  private:
    using key = std::tuple<const engine::sprite*, int, int,
                           int>;  // the last: border scale in thousandths, 0 unsliced
    struct entry {
        std::weak_ptr<const engine::sprite> picture;  // the address in the key is only trusted while it lives
        SDL_Texture* texture = nullptr;
        long long last_used = 0;
        int frames_seen = 0;
    };
    SDL_Texture* make(const engine::sprite& picture, int width, int height, bool sliced, float border_scale);

    struct solid_entry {
        SDL_Texture* texture = nullptr;
        long long last_used = 0;
        int frames_seen = 0;
    };

    struct over_entry {
        SDL_Texture* texture = nullptr;
        long long last_used = 0;
        int frames_seen = 0;
    };
    SDL_Texture* make_over(SDL_Texture* texture, SDL_Color under, Uint8 alpha);
    // Frees a picture's scaled texture and the composites made of it.
    void drop(SDL_Texture* texture);

    texture_store& textures_;
    std::map<key, entry> entries_;
    // Keyed by the texture blended (one of ours, alive while its entry is) and the colour and alpha.
    std::map<std::pair<SDL_Texture*, Uint32>, over_entry> overs_;
    std::set<SDL_Texture*> made_;  // the pictures' scaled textures alive: only those get composites
    std::map<std::tuple<int, int, Uint32>, solid_entry> solids_;
    long long frame_ = 0;
    long long made_pixels_ = 0;  // scaled ahead this frame
};

}  // namespace platform
