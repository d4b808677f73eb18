#pragma once
// Draws the open scenes onto an SDL renderer: the window's (accelerated or software) or the headless
// one's offscreen software renderer. One code path for both, so a screenshot looks the same either
// way.
//
// Order: the current scene first, then the kept scene over it (the whole-run holder, where full-screen
// overlays live). In each scene: its camera's background and its world sprites (by sorting order,
// then tree order), then its interface objects in tree order, parents beneath their children. An
// object's opacity multiplies down its subtree; a scroll list clips its children to its rectangle.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/draw_context.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/prescaled_pictures.h"
#include "platform/sdl/quad_painter.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_store.h"

namespace platform {

class scene_renderer {
  public:
    // `font_dir` holds the Noto Sans CJK collections.
    scene_renderer(SDL_Renderer* renderer, const std::string& font_dir);

    // Clears the output (black bars around the canvas) and draws the frame. Does not present.
    void draw(engine::runtime& rt);
    // Writes the canvas's area of what was drawn last into a PNG file.
    bool save_png(const std::string& file);

    const canvas_view& view() const { return view_; }
    text_cache& texts() { return texts_; }
    texture_store& textures() { return textures_; }
    std::size_t prescaled_count() const { return prescaled_ ? prescaled_->size() : 0; }

  private:
    void draw_scene(engine::scene& scene, draw_context& ctx);
    void draw_world(engine::scene& scene, draw_context& ctx);
    void draw_interface(engine::game_object& object, const engine::affine2& parent_to_canvas, float opacity,
                        const SDL_Rect& clip, draw_context& ctx);
    void draw_components(engine::game_object& object, const drawn_object& at, draw_context& ctx);

    SDL_Renderer* renderer_;
    texture_store textures_;
    font_set fonts_;
    text_cache texts_;
    std::unique_ptr<prescaled_pictures> prescaled_;  // with the software renderer
    quad_painter painter_;
    canvas_view view_;
};

}  // namespace platform
