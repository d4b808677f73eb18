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
    bool flat_middle = false;
    SDL_Color middle{};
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

// Whether the pixels between a picture's borders are all of one colour, and which.
bool flat_between_borders(const engine::sprite& s, const std::uint8_t* rgba, SDL_Color& colour) {
    const int x0 = s.border[0], y0 = s.border[1], x1 = s.width - s.border[2], y1 = s.height - s.border[3];
    if (!(s.border[0] || s.border[1] || s.border[2] || s.border[3]) || x0 < 0 || y0 < 0 || x1 <= x0 ||
        y1 <= y0 || x1 > s.width || y1 > s.height)
        return false;
    const auto at = [&](int x, int y) {
        return rgba + (static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) +
                       static_cast<std::size_t>(x)) *
                          4;
    };
    const std::uint8_t* first = at(x0, y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!std::equal(first, first + 4, at(x, y))) return false;
    colour = {first[0], first[1], first[2], first[3]};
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
    for (auto& [colour, t] : flat_tiles_) SDL_DestroyTexture(t);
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
    made->flat_middle = flat_between_borders(sprite, pixels, made->middle);
    made->store_alive = alive_;
    made->store = alive_.get();
    sprite.texture = made;
    return made->texture;
}

const SDL_Color* texture_store::flat_middle(const engine::sprite& sprite) const {
    const auto* held = static_cast<const sprite_texture*>(sprite.texture.get());
    return held && held->store == alive_.get() && held->flat_middle ? &held->middle : nullptr;
}

SDL_Texture* texture_store::flat_tile(SDL_Color c) {
    const Uint32 key =
        static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 | c.a;
    if (auto it = flat_tiles_.find(key); it != flat_tiles_.end()) return it->second;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(flat_tile_size * flat_tile_size * 4));
    for (std::size_t i = 0; i < px.size(); i += 4)
        px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    SDL_Texture* t = upload(px.data(), flat_tile_size, flat_tile_size);
    if (t) flat_tiles_.emplace(key, t);
    return t;
}

}  // namespace platform
