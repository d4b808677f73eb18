#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>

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

int ttf_align(text_alignment a) {
    switch (a) {
        case text_alignment::left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case text_alignment::right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case text_alignment::center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

SDL_Surface* render_block(TTF_Font* font, const std::string& text, text_alignment align, int wrap,
                          SDL_Color color) {
    TTF_SetFontWrappedAlign(font, ttf_align(align));
    color.a = 255;
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(std::max(0, wrap)));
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

// Whether every word fits on a line of `wrap` pixels: one that does not would be broken inside.
bool words_fit(TTF_Font* font, const std::string& text, int wrap) {
    if (wrap <= 0) return true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            int w = 0;
            if (TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, nullptr) == 0 && w > wrap)
                return false;
        }
        start = end + 1;
    }
    return true;
}

// The ink of a line sits well inside its line height, so a box a little lower than the lines still
// shows every letter whole.
constexpr float height_slack = 1.25f;
}  // namespace

text_cache::~text_cache() {
    for (auto& [k, e] : entries_) free_entry(e);
}

rendered_text text_cache::render(const text_request& r) {
    rendered_text out;
    const int smallest = std::max(6, r.pixels / 2);
    int pixels = std::max(1, r.pixels);
    const face f = fonts_.face_for(r.text, r.bold);
    SDL_Surface* letters = nullptr;
    for (;;) {
        TTF_Font* font = fonts_.at(f, r.bold, pixels);
        if (!font) return out;
        letters = render_block(font, r.text, r.align, r.wrap_width, r.color);
        if (!letters) return out;
        const bool fits = (r.box_width <= 0 || letters->w <= r.box_width + 1) &&
                          (r.box_height <= 0 || letters->h <= r.box_height * height_slack) &&
                          words_fit(font, r.text, r.wrap_width);
        if (fits || pixels <= smallest) break;
        SDL_FreeSurface(letters);
        letters = nullptr;
        pixels = std::max(smallest, static_cast<int>(pixels * 0.9f));
    }
    ++renders_;
    out.pixels = pixels;
    out.width = letters->w;
    out.height = letters->h;
    out.letters = to_texture(textures_.renderer(), letters);
    SDL_FreeSurface(letters);
    if (r.outline) {
        out.outline_pixels = std::max(1, static_cast<int>(std::lround(pixels * 0.07f)));
        if (TTF_Font* stroke = fonts_.at(f, r.bold, pixels, out.outline_pixels)) {
            // The outline's lines are measured wider by twice the stroke: widen the wrap to match.
            const int wrap = r.wrap_width > 0 ? r.wrap_width + 2 * out.outline_pixels : 0;
            SDL_Surface* s = render_block(stroke, r.text, r.align, wrap, r.outline_color);
            out.outline = to_texture(textures_.renderer(), s);
            if (s) SDL_FreeSurface(s);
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
