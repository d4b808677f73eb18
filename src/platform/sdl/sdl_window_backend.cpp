#include "platform/sdl/sdl_window_backend.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "platform/engine/log.h"

namespace platform {

namespace {
constexpr float frame_budget = 1.0f / 60.0f;

// Whether the machine has a graphics processor for OpenGL. Without one (no DRI render node, as under a
// virtual display), OpenGL is a CPU rasterizer that costs a hundred megabytes and a slow start for
// nothing a 2D game needs.
bool has_gpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}
}  // namespace

std::unique_ptr<sdl_window_backend> sdl_window_backend::open(const config& cfg, std::string& error) {
    if (!has_gpu()) {
        // SDL's own software renderer, shown through shared memory rather than an OpenGL texture.
        // Default priority: the player's SDL_RENDER_DRIVER still wins.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("Zelk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cfg.width,
                                          cfg.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    engine::log::info(std::string("Window ") + std::to_string(cfg.width) + "x" + std::to_string(cfg.height) +
                      ", renderer " + (info.name ? info.name : "?"));
    return std::make_unique<sdl_window_backend>(opened{}, window, renderer, cfg);
}

sdl_window_backend::sdl_window_backend(opened, SDL_Window* window, SDL_Renderer* renderer, const config& cfg)
    : window_(window),
      renderer_(renderer),
      scene_(std::make_unique<scene_renderer>(renderer, cfg.font_dir)),
      stepped_(cfg.stepped) {}

sdl_window_backend::~sdl_window_backend() {
    scene_.reset();  // its textures go before their renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

float sdl_window_backend::next_frame_seconds() {
    if (stepped_) return frame_budget;
    const auto now = clock::now();
    if (last_frame_ == clock::time_point{}) {
        last_frame_ = now;
        return frame_budget;
    }
    // A long stall (a dragged window, a debugger) must not become one huge step of the game.
    const float dt = std::chrono::duration<float>(now - last_frame_).count();
    last_frame_ = now;
    return std::clamp(dt, 0.0f, 0.1f);
}

engine::vec2 sdl_window_backend::to_canvas(int window_x, int window_y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Window points to output pixels (they differ on a high-DPI screen), then to the canvas.
    const float kx = ww > 0 ? static_cast<float>(ow) / ww : 1.0f,
                ky = wh > 0 ? static_cast<float>(oh) / wh : 1.0f;
    return canvas_view::fit(ow, oh).output_to_canvas({window_x * kx, window_y * ky});
}

void sdl_window_backend::set_paused(engine::runtime& rt, bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    rt.application_pause(paused);
}

bool sdl_window_backend::pump_events(engine::runtime& rt) {
    // The mouse presses through the engine's one pointer, as script lines do (SDL turns a touch into
    // the same mouse events).
    engine::input::pointer_router& pointer = rt.pointer();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized_ = true;
                        set_paused(rt, true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        set_paused(rt, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimized_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        minimized_ = false;
                        set_paused(rt, false);
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        pointer.leave();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    rt.input().back_pressed = true;
                if (e.key.keysym.sym == SDLK_F11) {
                    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) pointer.press(to_canvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) pointer.release(to_canvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                pointer.move(to_canvas(e.motion.x, e.motion.y));
                break;
            default:
                break;
        }
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const bool left = keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A];
    const bool right = keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D];
    rt.input().horizontal_axis = static_cast<float>(right) - static_cast<float>(left);

    const int awake = rt.device().keep_screen_awake ? 1 : 0;
    if (awake != screen_saver_) {
        if (awake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
        screen_saver_ = awake;
    }
    return open;
}

void sdl_window_backend::pace() {
    // Vsync paces the frames where the driver honours it; elsewhere (a virtual display) this does.
    const auto due = last_present_ + std::chrono::microseconds(16000);
    if (last_present_ != clock::time_point{} && clock::now() < due) std::this_thread::sleep_until(due);
    last_present_ = clock::now();
}

void sdl_window_backend::present(engine::runtime& rt) {
    if (minimized_) {
        // Nothing to show; don't spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        return;
    }
    scene_->draw(rt);
    pace();
    SDL_RenderPresent(renderer_);
}

bool sdl_window_backend::screenshot(engine::runtime& rt, const std::string& file) {
    scene_->draw(rt);
    const bool ok = scene_->save_png(file);
    SDL_RenderPresent(renderer_);
    return ok;
}

}  // namespace platform
