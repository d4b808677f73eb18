/*
 * Draws frames into a surface in memory, for screenshots and for callers that read the pixels. The
 * surface, its software renderer and the scene renderer are made by the first draw, reused by
 * later ones, and released in reverse order.
 */
#include "platform/headless/headless_backend.h"

#include "platform/engine/log.h"

namespace platform {

headless_backend::headless_backend(std::string font_dir, int width, int height)
    : font_dir_(std::move(font_dir)), width_(width), height_(height) {}

headless_backend::~headless_backend() {
    scene_.reset();  // its textures go before their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Made on the first screenshot: a run that takes none pays nothing for drawing.
bool headless_backend::ready() {
    // scene_ is set last, so once it exists the surface and renderer do too.
    if (scene_) return true;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        engine::log::error(std::string("Error Offscreen Renderer: ") + SDL_GetError());
        return false;
    }
    scene_ = std::make_unique<scene_renderer>(renderer_, font_dir_);
    return true;
}

SDL_Surface* headless_backend::draw(engine::runtime& rt) {
    if (!ready()) return nullptr;
    scene_->draw(rt);
    // SDL may batch drawing commands; the flush makes sure they have reached the surface before
    // its pixels are read.
    SDL_RenderFlush(renderer_);
    return surface_;
}

bool headless_backend::screenshot(engine::runtime& rt, const std::string& file) {
    if (!draw(rt)) return false;
    return scene_->save_png(file);
}

}  // namespace platform
