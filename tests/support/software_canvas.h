#pragma once
// An off-screen surface with SDL's software renderer drawing into it, for renderer tests that read
// the pixels back. Freed when it goes, also when a test stops at a failed assertion.
#include <SDL.h>

namespace test_support {

struct software_canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    software_canvas(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~software_canvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    software_canvas(const software_canvas&) = delete;
    software_canvas& operator=(const software_canvas&) = delete;

    bool ready() const { return renderer != nullptr; }
};

}  // namespace test_support
