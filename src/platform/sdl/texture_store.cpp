#include "platform/sdl/texture_store.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {

namespace {
// What a sprite keeps in its texture slot.
struct sprite_texture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> store_alive;
    const int* store = nullptr;
    sprite_texture() = default;
    sprite_texture(const sprite_texture&) = delete;
    sprite_texture& operator=(const sprite_texture&) = delete;
    ~sprite_texture() {
        // Once the store is gone its renderer freed this texture with all the others.
        if (texture && !store_alive.expired()) SDL_DestroyTexture(texture);
    }
};

// A rounded square whose corners are quarter circles of `radius` around a straight middle, so every
// slice but the corners is uniform.
std::vector<std::uint8_t> disc_pixels(int size, int radius) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4), 255);
    const float mid = size * 0.5f, flat = mid - static_cast<float>(radius);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Coverage of the pixel, from the distance of its centre to the shape's edge.
            const float dx = std::max(0.0f, std::abs(x + 0.5f - mid) - flat);
            const float dy = std::max(0.0f, std::abs(y + 0.5f - mid) - flat);
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            px[static_cast<std::size_t>((y * size + x) * 4 + 3)] =
                static_cast<std::uint8_t>(cover * 255.0f + 0.5f);
        }
    return px;
}

// The tag an opaque texture carries as its user data; its address is what counts.
char opaque_tag = 0;

bool all_opaque(const std::uint8_t* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}
}  // namespace

texture_store::texture_store(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<int>(0)) {
    const std::vector<std::uint8_t> white(white_size * white_size * 4, 255);
    white_ = upload(white.data(), white_size, white_size);
    const auto disc = disc_pixels(disc_size, disc_border);
    disc_ = upload(disc.data(), disc_size, disc_size);
}

texture_store::~texture_store() {
    alive_.reset();
    if (white_) SDL_DestroyTexture(white_);
    if (disc_) SDL_DestroyTexture(disc_);
}

SDL_Texture* texture_store::upload(const std::uint8_t* rgba, int width, int height) {
    if (!renderer_ || !rgba || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    // Every byte is written by the conversion: not cleared first.
    const auto argb = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width) *
                                                                     static_cast<std::size_t>(height) * 4);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.get(), width * 4);
    SDL_UpdateTexture(t, nullptr, argb.get(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (all_opaque(rgba, static_cast<std::size_t>(width) * static_cast<std::size_t>(height))) mark_opaque(t);
    return t;
}

bool texture_store::opaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &opaque_tag;
}

void texture_store::mark_opaque(SDL_Texture* texture) {
    if (texture) SDL_SetTextureUserData(texture, &opaque_tag);
}

SDL_Texture* texture_store::of(const engine::sprite& sprite) {
    if (auto* held = static_cast<sprite_texture*>(sprite.texture.get()); held && held->store == alive_.get())
        return held->texture;
    if (sprite.width <= 0 || sprite.height <= 0) return nullptr;
    // The first upload is when a picture's pixels are needed: decoded now, unless a worker has them.
    const std::uint8_t* pixels = sprite.pixels();
    if (!pixels) return nullptr;
    auto made = std::make_shared<sprite_texture>();
    made->texture = upload(pixels, sprite.width, sprite.height);
    made->store_alive = alive_;
    made->store = alive_.get();
    sprite.texture = made;
    return made->texture;
}

}  // namespace platform
