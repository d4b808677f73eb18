#pragma once
// Draws the controls that have no picture of their own: the progress bar or slider (a capsule track
// and its fill), the scroll bar (track and handle), the input field (its value or its localized
// placeholder, and a blinking caret while focused) and the two-point line.
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/line.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/sdl/draw_context.h"

namespace platform {

// Canvas units between an input field's edge and its letters.
inline constexpr float input_field_padding = 24;
// How much of its colour the placeholder keeps: faint beside a typed name, still readable (4.5 : 1 in
// the house ink on a white field).
inline constexpr float placeholder_opacity = 0.7f;

void draw_slider(draw_context& ctx, const drawn_object& at, const engine::ui::slider& slider);
void draw_scroll_bar(draw_context& ctx, const drawn_object& at, const engine::ui::scroll_bar& bar);
// `style` is the text on the field's object, which shapes the field's letters; null for the default.
void draw_input_field(draw_context& ctx, const drawn_object& at, const engine::ui::input_field& field,
                      const engine::ui::text* style);
// `origin` is where the line's points are measured from, in the object's units.
void draw_line(draw_context& ctx, const drawn_object& at, const engine::ui::line& line, engine::vec2 origin);

// The caret shows for half a second, then hides for half a second.
bool caret_shown(double seconds);

}  // namespace platform
