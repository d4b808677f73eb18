/*
 * Answers a request for a scaled picture, a plain box or a composite with a cached texture, or
 * with null when the caller has to draw it the ordinary way. get(), solid() and over() share one
 * pattern: find or add the entry, count the frame with seen(), and make the texture from the
 * second frame in a row on. over() takes only textures made by get(), so its composites are freed
 * before the texture they came from. end_frame() belongs at the end of each frame: it moves the
 * counter those checks rest on, renews the pixel budget and sweeps out old entries.
 */
#include "platform/sdl/prescaled_pictures.h"

#include "platform/sdl/image_pieces.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr long long keep_frames = 300;
constexpr std::size_t most_entries = 256;
constexpr std::size_t most_overs = 8;  // each is as big as the screen
// Pixels scaled ahead in one frame, past the first picture of the frame: a screen that shows many
// new pictures at once (the hero list's first entries) spreads their scaling over a few frames.
constexpr long long most_pixels_a_frame = 160 * 1024;

// Counts the frames in a row that an entry was asked for; a gap starts the count again.
template <typename E>
void seen(E& e, long long frame) {
    // Further requests in the same frame do not count. Asked for in frames 10, 11 and 13, an entry
    // counts 1, 2 and then 1 again. A new entry has a count of 0, which lets its first frame
    // through here.
    if (e.last_used == frame && e.frames_seen > 0) return;
    e.frames_seen = (e.frames_seen > 0 && e.last_used == frame - 1) ? e.frames_seen + 1 : 1;
    e.last_used = frame;
}
}  // namespace

// Has to run while the renderer is alive, because SDL frees a renderer's textures along with it.
prescaled_pictures::~prescaled_pictures() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : solids_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : overs_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* prescaled_pictures::make(const engine::sprite& picture, int width, int height, bool sliced,
                                      float border_scale) {
    SDL_Texture* source = textures_.of(picture);
    SDL_Renderer* r = textures_.renderer();
    if (!source) return nullptr;
    SDL_Texture* made =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!made) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, made);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // The pieces do not overlap: copy them, alpha and all, rather than blend them onto nothing.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    // A tint or fade left on the source would be baked into the copy.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    // Laid out in picture pixels (as on the canvas), then scaled to the texture.
    const float k = sliced ? border_scale : 1.0f;
    // With k = 1.5, a texture 300 pixels wide is laid out as 200 picture pixels, and a piece's
    // edge at 20 lands on pixel 30.
    const engine::rect all{0, 0, width / k, height / k};
    const std::vector<image_piece> pieces =
        sliced ? nine_slice(picture.width, picture.height, picture.border, all)
               : std::vector<image_piece>{{0, 0, picture.width, picture.height, all}};
    for (const image_piece& p : pieces) {
        const SDL_Rect src{p.sx, p.sy, p.sw, p.sh};
        // Edges are rounded, not widths, so two pieces that share an edge round it to the same
        // pixel and leave neither a gap nor an overlap.
        const float x0 = std::round(p.dst.x * k), x1 = std::round((p.dst.x + p.dst.w) * k);
        const float y0 = std::round(p.dst.y * k), y1 = std::round((p.dst.y + p.dst.h) * k);
        const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderCopyF(r, source, &src, &dst);
    }
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r, previous);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // The pieces cover the whole texture, so an opaque picture scales to an opaque one.
    if (texture_store::opaque(source)) texture_store::mark_opaque(made);
    return made;
}

SDL_Texture* prescaled_pictures::get(const engine::sprite_ref& picture, int width, int height, bool sliced,
                                     float border_scale) {
    if (!picture || width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
    if (sliced && !(border_scale > 0 && border_scale < 64)) return nullptr;
    // Drawn at its own size already: nothing to gain.
    if (!sliced && width == picture->width && height == picture->height) return nullptr;
    // A scale of 1.5 gives 1500. The floor of 1 keeps a tiny scale from becoming 0, which means
    // unsliced.
    const key k{picture.get(), width, height,
                sliced ? std::max(1, static_cast<int>(std::lround(border_scale * 1000))) : 0};
    auto it = entries_.find(k);
    // The picture is gone and a new one may have taken its address, so the old texture must not be
    // handed out for it.
    if (it != entries_.end() && it->second.picture.expired()) {
        drop(it->second.texture);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // A full cache turns new requests away rather than pushing out an older entry; room comes
        // back with the sweep in end_frame().
        if (entries_.size() >= most_entries) return nullptr;
        it = entries_.emplace(k, entry{picture, nullptr, frame_, 0}).first;
    }
    entry& e = it->second;
    seen(e, frame_);
    const long long pixels = static_cast<long long>(width) * height;
    // The first picture of a frame passes whatever its size, or one above the budget would never
    // be made. After a 400 x 400 one (160000 pixels), a 100 x 100 one would reach 170000, over the
    // 163840 allowed, and waits for a later frame.
    if (!e.texture && e.frames_seen >= 2 &&
        (made_pixels_ == 0 || made_pixels_ + pixels <= most_pixels_a_frame)) {
        made_pixels_ += pixels;
        e.texture = make(*picture, width, height, sliced, border_scale);
        if (e.texture) made_.insert(e.texture);
    }
    return e.texture;
}

SDL_Texture* prescaled_pictures::solid(int width, int height, SDL_Color color) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
    // The colour is packed a byte a channel: 1, 2, 3, 4 becomes 0x01020304.
    const auto k = std::make_tuple(
        width, height, static_cast<Uint32>(color.r << 24 | color.g << 16 | color.b << 8 | color.a));
    auto it = solids_.find(k);
    if (it == solids_.end()) {
        if (solids_.size() >= most_entries) return nullptr;
        it = solids_.emplace(k, solid_entry{}).first;
    }
    solid_entry& e = it->second;
    seen(e, frame_);
    if (!e.texture && e.frames_seen >= 2) {
        const std::vector<std::uint8_t> px = [&] {
            std::vector<std::uint8_t> v(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                        4);
            for (std::size_t i = 0; i < v.size(); i += 4)
                v[i] = color.r, v[i + 1] = color.g, v[i + 2] = color.b, v[i + 3] = color.a;
            return v;
        }();
        e.texture = textures_.upload(px.data(), width, height);
        if (e.texture) SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
    }
    return e.texture;
}

// Blends the texture over a box of solid colour in a target of the same size. At alpha 128, an
// opaque channel of 200 over 100 comes out near 150. The box is cleared at alpha 255, so the
// result is opaque whatever under.a holds.
SDL_Texture* prescaled_pictures::make_over(SDL_Texture* texture, SDL_Color under, Uint8 alpha) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Renderer* r = textures_.renderer();
    SDL_Texture* made = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!made) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_Rect clip{};
    // SDL reports an empty rectangle when clipping is off, so an empty one is put back below as no
    // clip at all.
    SDL_RenderGetClipRect(r, &clip);
    SDL_SetRenderTarget(r, made);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, under.r, under.g, under.b, 255);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, alpha);
    const SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(r, texture, &all, &all);
    SDL_SetRenderTarget(r, previous);
    SDL_RenderSetClipRect(r, clip.w > 0 && clip.h > 0 ? &clip : nullptr);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    texture_store::mark_opaque(made);
    return made;
}

// The caller still has to erase the entry that held the texture. Composites are found by the
// texture's address, so they have to go with it: a later texture at that address would otherwise
// match them.
void prescaled_pictures::drop(SDL_Texture* texture) {
    if (!texture) return;
    // Only the composites made of this one: the menu's pattern over its colour is as big as the
    // screen, and making it again costs two slow frames.
    for (auto it = overs_.begin(); it != overs_.end();) {
        if (it->first.first == texture) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = overs_.erase(it);
        } else {
            ++it;
        }
    }
    SDL_DestroyTexture(texture);
    made_.erase(texture);
}

SDL_Texture* prescaled_pictures::over(SDL_Texture* texture, SDL_Color under, Uint8 alpha) {
    if (!made_.count(texture) || !texture_store::opaque(texture)) return nullptr;
    // The low byte holds the blend alpha, not under.a, which has no effect on the result.
    const auto k =
        std::make_pair(texture, static_cast<Uint32>(under.r << 24 | under.g << 16 | under.b << 8 | alpha));
    auto it = overs_.find(k);
    if (it == overs_.end()) {
        if (overs_.size() >= most_overs) return nullptr;
        it = overs_.emplace(k, over_entry{}).first;
    }
    over_entry& e = it->second;
    seen(e, frame_);
    if (!e.texture && e.frames_seen >= 2) e.texture = make_over(texture, under, alpha);
    return e.texture;
}

// Entries still waiting for their texture are not counted, nor are composites.
std::size_t prescaled_pictures::size() const {
    std::size_t n = 0;
    for (auto& [k, e] : entries_) n += e.texture != nullptr;
    for (auto& [k, e] : solids_) n += e.texture != nullptr;
    return n;
}

void prescaled_pictures::end_frame() {
    ++frame_;
    made_pixels_ = 0;
    // The sweep runs every 60th frame, so an entry can outstay keep_frames a little: last used in
    // frame 10, it stays at frame 300 (290 unused) and goes at frame 360 (350 unused).
    if (frame_ % 60 != 0) return;
    // Composites go first: the texture they were made of may be freed below, and its address reused.
    for (auto it = overs_.begin(); it != overs_.end();) {
        if (frame_ - it->second.last_used > keep_frames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = overs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.last_used > keep_frames || it->second.picture.expired()) {
            drop(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = solids_.begin(); it != solids_.end();) {
        if (frame_ - it->second.last_used > keep_frames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = solids_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
