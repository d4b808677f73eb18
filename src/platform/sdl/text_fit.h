#pragma once
// How big a text is drawn in its box: at its own pixel size, or smaller by tenths, down to half of
// it, until it fits the box and no word is broken inside. The renderer draws the letters this
// answers, and the menu's layout test measures with the very same code.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/font_set.h"

namespace platform {

enum class text_alignment { left, center, right };

struct text_request {
    std::string text;
    int pixels = 24;
    bool bold = false;
    bool outline = false;
    SDL_Color color{255, 255, 255, 255};       // alpha ignored
    SDL_Color outline_color{46, 28, 74, 255};  // alpha ignored
    text_alignment align = text_alignment::center;
    int wrap_width = 0;  // pixels; 0 breaks lines only at line breaks
    int box_width = 0;   // pixels the text must fit into; 0 for any
    int box_height = 0;
};

struct surface_deleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using surface_ptr = std::unique_ptr<SDL_Surface, surface_deleter>;

struct fitted_text {
    face which = face::cjk;
    int pixels = 0;       // the size the letters came out at
    bool fits = false;    // false when even the smallest size overflows the box or breaks a word
    surface_ptr letters;  // null when no font could be opened
};

// The smallest size a text may be shrunk to.
inline int smallest_pixels(int pixels) {
    return pixels / 2 > 6 ? pixels / 2 : 6;
}

fitted_text fit_text(font_set& fonts, const text_request& request);
// The letters of a block of text at a given font, wrapped at `wrap` pixels (0: only at line breaks).
surface_ptr render_block(TTF_Font* font, const std::string& text, text_alignment align, int wrap,
                         SDL_Color color);

}  // namespace platform
