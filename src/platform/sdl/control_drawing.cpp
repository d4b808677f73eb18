/*
 * Turns a control's current state into rounded boxes, plain boxes, text and segments, handed to
 * the shared drawing helpers. Geometry is worked out in the object's own units, with y growing
 * downwards, and `at.to_output` carries it to output pixels, while `at.opacity` goes into the
 * colours. Order matters within a control, as later shapes paint over earlier ones: the track
 * comes before its fill or handle, and the letters before the caret. Nothing is kept between
 * calls; the caret's blink comes from `ctx.seconds` alone.
 */
#include "platform/sdl/control_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/layout.h"
#include "platform/sdl/shape_drawing.h"
#include "platform/sdl/text_drawing.h"

namespace platform {

namespace {
// The tint of a field's letters and caret when its object has no text to take a style from.
constexpr engine::color field_letters{46 / 255.0f, 28 / 255.0f, 74 / 255.0f, 1};
}  // namespace

bool caret_shown(double seconds) {
    return std::fmod(seconds, 1.0) < 0.5;
}

void draw_slider(draw_context& ctx, const drawn_object& at, const engine::ui::slider& slider) {
    const engine::rect& r = at.local;
    const float radius = std::min(r.w, r.h) * 0.5f;
    draw_rounded(ctx, r, at.to_output, to_sdl(slider.track, at.opacity), radius);
    const float k = slider.normalized();
    // At zero the track stands alone; the clamps below would otherwise still draw a round dot.
    if (k <= 0) return;
    // The fill never gets shorter than its own rounded ends, so a small value still reads as a bar.
    const bool across = r.w >= r.h;
    engine::rect fill = r;
    // The longer side is the direction of the fill, which also keeps the clamp's lower bound at or
    // below its upper one. A 200 by 20 track at 0.05 would give 10 units, raised to 20. A vertical
    // fill rises from the bottom: 20 by 200 at 0.25 is 50 high and starts 150 down.
    if (across)
        fill.w = std::clamp(r.w * k, r.h, r.w);
    else
        fill = {r.x, r.y + r.h - std::clamp(r.h * k, r.w, r.h), r.w, std::clamp(r.h * k, r.w, r.h)};
    draw_rounded(ctx, fill, at.to_output, to_sdl(slider.fill, at.opacity), radius);
}

void draw_scroll_bar(draw_context& ctx, const drawn_object& at, const engine::ui::scroll_bar& bar) {
    const engine::rect& r = at.local;
    const float radius = std::min(r.w, r.h) * 0.5f;
    draw_rounded(ctx, r, at.to_output, to_sdl({0, 0, 0, 0.2f}, at.opacity), radius);
    // The handle's length shows how much of the list the view holds.
    float shown = 0.2f;
    // Without a list or its content the handle keeps the default fifth of the track.
    const engine::ui::scroll_rect* list = bar.target.get();
    if (const engine::game_object* content = list ? list->content.get() : nullptr) {
        const engine::rect view = engine::ui::canvas_rect(list->object());
        const engine::rect all = engine::ui::canvas_rect(*content);
        const float v = bar.horizontal ? view.w : view.h, a = bar.horizontal ? all.w : all.h;
        // A view of 300 over content of 1200 gives 0.25. The floor of 0.1 keeps the handle visible
        // on very long lists, and content without length gives a full handle.
        shown = a > 0 ? std::clamp(v / a, 0.1f, 1.0f) : 1.0f;
    }
    // Clamped so that a value past either end leaves the handle inside its track.
    const float value = std::clamp(bar.value(), 0.0f, 1.0f);
    engine::rect handle = r;
    if (bar.horizontal) {
        handle.w = r.w * shown;
        handle.x = r.x + (r.w - handle.w) * value;
    } else {
        // The handle travels over what it leaves free: on a 400 high track with 0.25 shown it is
        // 100 high, and its top goes from 300 down at value 0 to 0 at value 1.
        handle.h = r.h * shown;
        handle.y = r.y + (r.h - handle.h) * (1 - value);  // 1 is the top
    }
    draw_rounded(ctx, handle, at.to_output, to_sdl({1, 1, 1, 0.85f}, at.opacity), radius);
}

void draw_input_field(draw_context& ctx, const drawn_object& at, const engine::ui::input_field& field,
                      const engine::ui::text* style_text) {
    text_style style;
    style.align = engine::ui::text_align::left;
    style.wrap = false;
    style.tint = field_letters;
    // This replaces the whole style, defaults included, so wrapping has to be turned off again
    // after it.
    if (style_text) style = text_style::of(*style_text);
    style.wrap = false;  // one line

    drawn_object inner = at;
    // Padding comes off both sides; a field narrower than the two paddings gets a width of zero,
    // not a negative one.
    inner.local = {at.local.x + input_field_padding, at.local.y,
                   std::max(0.0f, at.local.w - 2 * input_field_padding), at.local.h};
    engine::rect letters;
    if (!field.value().empty()) {
        letters = draw_text(ctx, inner, field.value(), style);
    } else if (!field.placeholder_key.empty() && ctx.table) {
        // A copy, because the caret below still takes its colour from `style` at full strength.
        // The placeholder's rectangle is not kept, so the caret stands where typed letters would
        // begin.
        text_style faint = style;
        faint.tint.a *= placeholder_opacity;
        draw_text(ctx, inner, ctx.table->text(field.placeholder_key), faint);
    }
    if (!field.focused() || !caret_shown(ctx.seconds)) return;
    float x = inner.local.x;
    if (letters.w > 0)
        x = letters.x + letters.w;
    else if (style.align == engine::ui::text_align::center)
        x = inner.local.x + inner.local.w * 0.5f;
    else if (style.align == engine::ui::text_align::right)
        x = inner.local.x + inner.local.w;
    // The caret follows the letter size but stays within the field: at size 30 in a field 60 high
    // it is 36 high and starts 12 down.
    const float h = std::min(at.local.h * 0.8f, style.size * 1.2f);
    draw_box(ctx, {x + 2, at.local.y + (at.local.h - h) * 0.5f, 4, h}, at.to_output,
             to_sdl(style.tint, at.opacity));
}

void draw_line(draw_context& ctx, const drawn_object& at, const engine::ui::line& line, engine::vec2 origin) {
    // `at.local` plays no part here: the ends are the line's own points moved by `origin`.
    draw_segment(ctx, origin + engine::vec2{line.from.x, line.from.y},
                 origin + engine::vec2{line.to.x, line.to.y}, line.width, at.to_output,
                 to_sdl(line.tint, at.opacity));
}

}  // namespace platform
