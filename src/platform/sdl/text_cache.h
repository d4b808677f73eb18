#pragma once
// Rendered texts, kept as textures and keyed by what shapes them (the string, pixel size, weight,
// outline, alignment, wrap width and box), so a screen that does not change costs one copy per
// text. The letters are rendered in their colour and the outline in its own (only the opacity is
// applied when drawn), since the software renderer copies untinted textures much faster. A text
// that does not fit its box, or has a word too long for its line, is rendered smaller (text_fit), down
// to half its size, so no language is cut off or broken inside a word.
// Entries unused for a few seconds are dropped.
//
// A frame may name its texts before it draws them (`prepare`, then `render_prepared`): those not kept
// yet are then rendered together, grouped by weight, outline and size. A font resized between two
// texts drops every glyph it had rendered, so texts of one size in a row share their letters (a list
// of entries that shows for the first time costs a fraction of rendering it in drawing order). The
// textures are the same either way. With a second set of the faces (`use_helper`), a second thread
// renders the bold ones from the other end of the list meanwhile: rendering a panel's new texts, most of it
// stroking their outlines, was a third of its first frame.
#include <SDL.h>

#include <atomic>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/font_set.h"
#include "platform/sdl/text_fit.h"
#include "platform/sdl/texture_store.h"

namespace platform {

struct rendered_text {
    SDL_Texture* letters = nullptr;
    SDL_Texture* outline = nullptr;  // drawn first, `outline_pixels` up and left of the letters
    int width = 0, height = 0;       // of the letters
    int outline_pixels = 0;
    int pixels = 0;  // the size it was rendered at (smaller when shrunk to fit)
    long long last_used = 0;
};

class text_cache {
  public:
    text_cache(texture_store& textures, font_set& fonts) : textures_(textures), fonts_(fonts) {}
    ~text_cache();
    text_cache(const text_cache&) = delete;
    text_cache& operator=(const text_cache&) = delete;

    // Another set of the same faces, for a second thread that renders part of a frame's new bold texts
    // from then on: its faces are opened on a thread of their own first. It must outlive the cache.
    void use_helper(font_set* helper);
    bool helping() const { return helper_ready_; }

    // Null for an empty text or when no font could be opened.
    const rendered_text* get(const text_request& request);
    // Notes a text the frame is about to draw, unless it is kept already.
    void prepare(const text_request& request);
    // Renders every text noted since the last call, grouped so that each size is set once.
    void render_prepared();
    // Texts a panel that may open next will draw (scene_renderer names them in idle frames): one kept
    // already counts as used, so it stays while the panel can still open; those not kept are rendered
    // in the order given, on this thread, until `budget_ms` has gone by (at least one), and come out
    // as the frame that shows them would render them. Answers how many of them were not kept when
    // asked.
    int render_ahead(const std::vector<text_request>& requests, double budget_ms);
    // Ages the entries; those unused for `keep_frames` frames are freed.
    void end_frame();

    std::size_t size() const { return entries_.size(); }
    long long renders() const { return renders_; }                // how many times a text had to be rendered
    long long helper_renders() const { return helper_renders_; }  // of those, on the helper's thread
    long long ahead_renders() const { return ahead_renders_; }    // of those, ahead of their frame
    static constexpr long long keep_frames = 300;

  private:
    // The letters and outline of a text, rendered with `fonts` on any thread.
    struct surfaces {
        fitted_text fitted;
        surface_ptr outline;
        int outline_pixels = 0;
    };
    static surfaces render_surfaces(font_set& fonts, const text_request& request);
    rendered_text to_textures(surfaces&& made);
    rendered_text render(const text_request& request) {
        return to_textures(render_surfaces(fonts_, request));
    }
    texture_store& textures_;
    font_set& fonts_;
    font_set* helper_ = nullptr;
    std::thread opening_;  // the helper's faces
    std::atomic<bool> helper_ready_{false};
    std::unordered_map<std::string, rendered_text> entries_;
    std::vector<std::pair<std::string, text_request>> prepared_;  // by key, none kept yet
    long long frame_ = 0;
    long long renders_ = 0;
    long long helper_renders_ = 0;
    long long ahead_renders_ = 0;
};

}  // namespace platform
