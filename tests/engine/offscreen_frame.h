#pragma once
// Draws the fixture's runtime with the real offscreen software renderer at the canvas's own size
// (one pixel per canvas unit), and reads pixels back.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/headless/headless_backend.h"

namespace test_support {

inline std::string font_dir() {
    // The build copies the faces into its asset folder.
    if (const char* assets = std::getenv("ZELK_ASSET_DIR")) return std::string(assets) + "/fonts";
    return std::string(ZELK_DEFAULT_ASSET_DIR) + "/fonts";
}

struct rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const rgb&) const = default;
    bool near(rgb o, int tolerance = 3) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& out, const rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class offscreen_frame {
  public:
    explicit offscreen_frame(int width = 1080, int height = 1920) : backend_(font_dir(), width, height) {}

    SDL_Surface* draw(engine::runtime& rt) { return surface_ = backend_.draw(rt); }
    rgb at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    // How many pixels of a rectangle differ from a colour.
    int count_not(rgb colour, int x, int y, int w, int h, int tolerance = 3) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += !at(i, j).near(colour, tolerance);
        return n;
    }
    platform::headless_backend& backend() { return backend_; }

  private:
    platform::headless_backend backend_;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace test_support
