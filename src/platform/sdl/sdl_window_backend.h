#pragma once
// The desktop window: a resizable portrait window (540 x 960 by default) with the canvas letterboxed
// in it, vsync-paced frames, the mouse as the touch, Escape as the back key, arrows as the horizontal
// axis, F11 for full screen. Losing focus or being minimised is the application's pause, coming back
// its resume; closing the window is quitting.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/scene_renderer.h"

namespace platform {

class sdl_window_backend : public backend {
  public:
    struct config {
        int width = 540;
        int height = 960;
        // Every frame 1/60 s of game time (scripts), paced in real time; else the measured frame time.
        bool stepped = false;
        std::string font_dir;
    };

    // Null, with the reason in `error`, when no window can be opened (no display).
    static std::unique_ptr<sdl_window_backend> open(const config& cfg, std::string& error);
    ~sdl_window_backend() override;

    const char* name() const override { return "window"; }
    float next_frame_seconds() override;
    bool pump_events(engine::runtime& rt) override;
    void present(engine::runtime& rt) override;
    bool screenshot(engine::runtime& rt, const std::string& file) override;

    SDL_Window* window() const { return window_; }

  private:
    struct opened {};

  public:
    sdl_window_backend(opened, SDL_Window* window, SDL_Renderer* renderer, const config& cfg);

  private:
    using clock = std::chrono::steady_clock;
    engine::vec2 to_canvas(int window_x, int window_y) const;
    void set_paused(engine::runtime& rt, bool paused);
    void pace();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<scene_renderer> scene_;
    bool stepped_;
    bool paused_ = false;
    bool minimized_ = false;
    int screen_saver_ = -1;  // what was last applied: 0 allowed, 1 kept awake
    clock::time_point last_frame_{};
    clock::time_point last_present_{};
};

}  // namespace platform
