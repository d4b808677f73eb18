/*
 * Turns a styled string and an object's rectangle into a text cache request, then paints the
 * cached textures through the object's transform. draw_text builds its request with
 * drawn_text_request, so both agree on when nothing is drawn. Sizes go to the cache in output
 * pixels and come back divided by the same scale into the object's units.
 */
#include "platform/sdl/text_drawing.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
text_alignment alignment(engine::ui::text_align a) {
    switch (a) {
        case engine::ui::text_align::left:
            return text_alignment::left;
        case engine::ui::text_align::right:
            return text_alignment::right;
        case engine::ui::text_align::center:
            break;
    }
    return text_alignment::center;
}
}  // namespace

text_request text_request_for(const std::string& value, const text_style& style, engine::vec2 box,
                              float px_per_unit) {
    text_request request;
    request.text = value;
    // Rounded to whole pixels and held to 1..512: size 48 at 0.5 pixels per unit asks for 24, and
    // a tiny scale still asks for 1.
    request.pixels = std::clamp(static_cast<int>(std::lround(style.size * px_per_unit)), 1, 512);
    request.bold = style.bold;
    request.outline = style.outline;
    request.color = to_sdl(style.tint);
    request.outline_color = to_sdl(text_outline_color);
    request.align = alignment(style.align);
    request.box_width = std::max(0, static_cast<int>(box.x * px_per_unit));
    request.box_height = std::max(0, static_cast<int>(box.y * px_per_unit));
    // At least 1, because 0 means no wrapping: a box narrower than a pixel would otherwise turn
    // wrapping off.
    request.wrap_width = style.wrap ? std::max(1, request.box_width) : 0;
    return request;
}

std::optional<text_request> drawn_text_request(const draw_context& ctx, const drawn_object& at,
                                               const std::string& value, const text_style& style) {
    if (value.empty() || style.size <= 0) return std::nullopt;
    const SDL_Color tint = to_sdl(style.tint, at.opacity);
    if (tint.a == 0) return std::nullopt;
    // Rendered at the output's scale, not the object's: a tween that scales a label would otherwise
    // render it again every frame. The texture is scaled with the object instead.
    text_request request = text_request_for(value, style, {at.local.w, at.local.h}, ctx.view.scale);
    request.color = tint;
    return request;
}

engine::rect draw_text(draw_context& ctx, const drawn_object& at, const std::string& value,
                       const text_style& style) {
    const std::optional<text_request> request = drawn_text_request(ctx, at, value, style);
    if (!request) return {};
    const rendered_text* r = ctx.texts.get(*request);
    if (!r) return {};
    const float px_per_unit = ctx.view.scale;
    // The letters are rendered in their colour with alpha forced to 255, so opacity is applied
    // here; white leaves their colour unchanged.
    const SDL_Color opacity_only{255, 255, 255, request->color.a};

    const float w = r->width / px_per_unit, h = r->height / px_per_unit;
    float x = at.local.x + (at.local.w - w) * 0.5f;
    if (style.align == engine::ui::text_align::left) x = at.local.x;
    if (style.align == engine::ui::text_align::right) x = at.local.x + at.local.w - w;
    float y = at.local.y + (at.local.h - h) * 0.5f;
    // Letters on whole output pixels stay crisp when the text is not scaled or turned.
    const engine::affine2& m = at.to_output;
    if (m.b == 0 && m.c == 0 && std::abs(m.a - px_per_unit) < 1e-4f && std::abs(m.d - px_per_unit) < 1e-4f) {
        const engine::vec2 p = m.apply({x, y});
        // The shift is found in output pixels and divided by the scale to return to units: at
        // scale 2, p.x = 10.25 moves x by -0.125.
        x += (std::round(p.x) - p.x) / m.a;
        y += (std::round(p.y) - p.y) / m.d;
    }
    if (r->outline) {
        int ow = 0, oh = 0;
        SDL_QueryTexture(r->outline, nullptr, nullptr, &ow, &oh);
        // The outline reaches outline_pixels beyond the letters, so its rectangle starts that much
        // further left and up to stay centred behind them.
        const float o = r->outline_pixels / px_per_unit;
        ctx.painter.draw(r->outline, SDL_Rect{0, 0, ow, oh},
                         {x - o, y - o, ow / px_per_unit, oh / px_per_unit}, m, opacity_only);
    }
    ctx.painter.draw(r->letters, SDL_Rect{0, 0, r->width, r->height}, {x, y, w, h}, m, opacity_only);
    return {x, y, w, h};
}

}  // namespace platform
