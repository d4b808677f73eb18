#pragma once
// No window: an exactly stepped clock (60 frames a second), no input of its own, silent. A screenshot
// draws the frame with SDL's software renderer into an offscreen surface of the window's default size
// (or the size asked for), through the same drawing code as the window.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/scene_renderer.h"

namespace platform {

class headless_backend : public backend {
  public:
    explicit headless_backend(std::string font_dir, int width = 540, int height = 960);
    ~headless_backend() override;
    headless_backend(const headless_backend&) = delete;
    headless_backend& operator=(const headless_backend&) = delete;

    const char* name() const override { return "headless"; }
    float next_frame_seconds() override { return 1.0f / 60.0f; }
    bool pump_events(engine::runtime&) override { return true; }
    void present(engine::runtime&) override {}
    bool screenshot(engine::runtime& rt, const std::string& file) override;

    // Draws the frame offscreen; the surface holds it afterwards (RGB888, as a window's would). Null when the
    // software renderer cannot be made.
    SDL_Surface* draw(engine::runtime& rt);
    // The drawing code, once the first frame has been drawn.
    scene_renderer* renderer() const { return scene_.get(); }

  private:
    bool ready();

    std::string font_dir_;
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<scene_renderer> scene_;
};

}  // namespace platform
