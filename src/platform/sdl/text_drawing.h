#pragma once
// Draws texts: a string in a style inside a rectangle, centred vertically, aligned and wrapped
// horizontally, with the dark outline of the game's titles when asked.
#include <optional>
#include <string>

#include "platform/engine/ui/text.h"
#include "platform/sdl/draw_context.h"

namespace platform {

struct text_style {
    float size = 48;  // canvas units
    engine::ui::text_align align = engine::ui::text_align::center;
    bool wrap = true;
    bool bold = false;
    bool outline = false;
    engine::color tint{1, 1, 1, 1};

    static text_style of(const engine::ui::text& t) {
        return {t.size, t.align, t.wrap, t.bold, t.outline, t.tint};
    }
};

// What the text cache is asked for to draw `value` in a box (canvas units) at a scale of output pixels
// per canvas unit; the colour is the style's, before any opacity.
text_request text_request_for(const std::string& value, const text_style& style, engine::vec2 box,
                              float px_per_unit);

// What `draw_text` asks the text cache for to draw `value` on the object; none when it draws nothing.
std::optional<text_request> drawn_text_request(const draw_context& ctx, const drawn_object& at,
                                               const std::string& value, const text_style& style);

// Answers the rectangle the letters took, in the object's units (empty when nothing was drawn).
engine::rect draw_text(draw_context& ctx, const drawn_object& at, const std::string& value,
                       const text_style& style);

}  // namespace platform
