#include "platform/sdl/text_fit.h"

#include <algorithm>

namespace platform {

namespace {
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

surface_ptr render_block(TTF_Font* font, const std::string& text, text_alignment align, int wrap,
                         SDL_Color color) {
    TTF_SetFontWrappedAlign(font, ttf_align(align));
    color.a = 255;
    return surface_ptr(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(std::max(0, wrap))));
}

fitted_text fit_text(font_set& fonts, const text_request& r) {
    fitted_text out;
    const int smallest = smallest_pixels(r.pixels);
    int pixels = std::max(1, r.pixels);
    out.which = fonts.face_for(r.text, r.bold);
    for (;;) {
        TTF_Font* font = fonts.at(out.which, r.bold, pixels);
        if (!font) return out;
        surface_ptr letters = render_block(font, r.text, r.align, r.wrap_width, r.color);
        if (!letters) return out;
        const bool fits = (r.box_width <= 0 || letters->w <= r.box_width + 1) &&
                          (r.box_height <= 0 || letters->h <= r.box_height * height_slack) &&
                          words_fit(font, r.text, r.wrap_width);
        if (fits || pixels <= smallest) {
            out.pixels = pixels;
            out.fits = fits;
            out.letters = std::move(letters);
            return out;
        }
        pixels = std::max(smallest, static_cast<int>(pixels * 0.9f));
    }
}

}  // namespace platform
