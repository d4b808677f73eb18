#pragma once
// Draws the open scenes onto an SDL renderer: the window's (accelerated or software) or the headless
// one's offscreen software renderer. One code path for both, so a screenshot looks the same either
// way.
//
// Order: the current scene first, then the kept scene over it (the whole-run holder, where full-screen
// overlays live). In each scene: its camera's background and its world sprites (by sorting order,
// then tree order), then its interface objects in tree order, parents beneath their children. An
// object's opacity multiplies down its subtree; a scroll list clips its children to its rectangle.
//
// What an opaque picture (or box) covering the whole canvas hides is not drawn: a first walk of the
// frame finds the last such cover, and the drawing walk sends nothing beneath it to the renderer
// (a full-screen panel over the menu then costs no more than the panel). When that cover is a plain
// box, an opaque picture faded over it next (the menu's pattern) is copied already blended with it.
// The first walk also names the frame's texts to the text cache, which renders the new ones grouped
// by size before the drawing walk.
//
// A panel that a visible button opens (the button's engine::ui::decode_on_press names it) has its
// texts rendered ahead: after a frame that rendered no new text of its own, the renderer walks those
// panels as they would stand were they shown now and renders their new texts within a small budget,
// alternating between the panels, so the frame that opens one finds its texts kept.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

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
    quad_painter& painter() { return painter_; }
    // The software renderer's shortcuts, all on by default: opaque pictures copied without blending,
    // nothing drawn under a full-canvas opaque cover. Off only to compare against.
    void set_shortcuts(bool on) {
        painter_.set_opaque_copies(on);
        painter_.set_composites(on ? prescaled_.get() : nullptr);
        skip_covered_ = on;
    }
    std::size_t prescaled_count() const { return prescaled_ ? prescaled_->size() : 0; }

  private:
    void draw_scene(engine::scene& scene, draw_context& ctx);
    void draw_world(engine::scene& scene, draw_context& ctx);
    void draw_interface(engine::game_object& object, const engine::affine2& parent_to_canvas, float opacity,
                        const SDL_Rect& clip, draw_context& ctx);
    // `off_view`: the object's box lies wholly outside `clip`, so its pictures and texts are skipped.
    void draw_components(engine::game_object& object, const drawn_object& at, const SDL_Rect& clip,
                         bool off_view, draw_context& ctx);
    void draw_scenes(engine::runtime& rt, draw_context& ctx);
    // The texts of the panels the frame's buttons open, rendered ahead (see above).
    void prepare_next_panels(draw_context& ctx);
    void name_texts(const engine::game_object& object, const engine::affine2& parent_to_canvas,
                    const SDL_Rect& clip, draw_context& ctx, std::vector<text_request>& out);
    // Numbers the frame's drawing steps in order (the same in both walks) and tells the painter
    // whether this one is covered.
    long begin_item();

    SDL_Renderer* renderer_;
    texture_store textures_;
    font_set fonts_;
    std::unique_ptr<font_set> helper_fonts_;  // the text cache's second thread's
    text_cache texts_;
    std::unique_ptr<prescaled_pictures> prescaled_;  // with the software renderer
    quad_painter painter_;
    canvas_view view_;
    SDL_Rect canvas_{};  // the canvas's area of the output
    bool skip_covered_ = true;
    long long frames_drawn_ = 0;
    bool finding_ = false;       // the first walk: looking for the last cover, drawing nothing
    long item_ = 0, cover_ = 0;  // the current step; the last full-canvas opaque one
    bool cover_is_box_ = false;  // that one a plain box, of this colour:
    SDL_Color cover_colour_{};
    // What the frame's visible buttons open, hidden yet; valid for the frame that named them only.
    std::vector<const engine::game_object*> next_panels_;
    std::vector<std::vector<text_request>> next_texts_;  // by panel, reused from frame to frame
    std::vector<text_request> ahead_order_;
    std::size_t next_turn_ = 0;
    bool next_settled_ = false;  // the last look found every text of the panels kept
};

}  // namespace platform
