#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {

namespace {
std::string key_of(const text_request& r) {
    std::string k = r.text;
    k += '\x1f';
    for (const SDL_Color& c : {r.color, r.outline_color}) k += {char(c.r), char(c.g), char(c.b)};
    k += std::to_string(r.pixels) + ',' + (r.bold ? 'b' : '-') + (r.outline ? 'o' : '-') +
         std::to_string(static_cast<int>(r.align)) + ',' + std::to_string(r.wrap_width) + ',' +
         std::to_string(r.box_width) + ',' + std::to_string(r.box_height);
    return k;
}

SDL_Texture* to_texture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

void free_entry(rendered_text& e) {
    if (e.letters) SDL_DestroyTexture(e.letters);
    if (e.outline) SDL_DestroyTexture(e.outline);
    e.letters = e.outline = nullptr;
}

}  // namespace

text_cache::~text_cache() {
    for (auto& [k, e] : entries_) free_entry(e);
}

rendered_text text_cache::render(const text_request& r) {
    rendered_text out;
    fitted_text fitted = fit_text(fonts_, r);
    if (!fitted.letters) return out;
    ++renders_;
    const int pixels = fitted.pixels;
    out.pixels = pixels;
    out.width = fitted.letters->w;
    out.height = fitted.letters->h;
    out.letters = to_texture(textures_.renderer(), fitted.letters.get());
    if (r.outline) {
        out.outline_pixels = std::max(1, static_cast<int>(std::lround(pixels * 0.07f)));
        if (TTF_Font* stroke = fonts_.at(fitted.which, r.bold, pixels, out.outline_pixels)) {
            // The outline's lines are measured wider by twice the stroke: widen the wrap to match.
            const int wrap = r.wrap_width > 0 ? r.wrap_width + 2 * out.outline_pixels : 0;
            surface_ptr s = render_block(stroke, r.text, r.align, wrap, r.outline_color);
            out.outline = to_texture(textures_.renderer(), s.get());
        }
    }
    return out;
}

const rendered_text* text_cache::get(const text_request& request) {
    if (request.text.empty()) return nullptr;
    const std::string key = key_of(request);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        rendered_text made = render(request);
        if (!made.letters) return nullptr;
        it = entries_.emplace(key, made).first;
    }
    it->second.last_used = frame_;
    return &it->second;
}

void text_cache::prepare(const text_request& request) {
    if (request.text.empty()) return;
    std::string key = key_of(request);
    if (entries_.count(key)) return;
    prepared_.emplace_back(std::move(key), request);
}

void text_cache::render_prepared() {
    std::stable_sort(prepared_.begin(), prepared_.end(), [](const auto& a, const auto& b) {
        const text_request &x = a.second, &y = b.second;
        return std::tie(x.bold, x.outline, x.pixels) < std::tie(y.bold, y.outline, y.pixels);
    });
    for (auto& [key, request] : prepared_) {
        if (entries_.count(key)) continue;  // the same text twice in one frame
        rendered_text made = render(request);
        if (!made.letters) continue;  // drawing asks again, as for any text that failed
        made.last_used = frame_;
        entries_.emplace(key, made);
    }
    prepared_.clear();
}

void text_cache::end_frame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.last_used > keep_frames) {
            free_entry(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
