#pragma once
// Draws an interface image: its picture (or a plain tinted rectangle without one), sliced, tiled,
// partly filled or kept to its aspect, and the pressed and disabled looks of a button on its object.
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/turntable.h"
#include "platform/sdl/draw_context.h"

namespace platform {

// How a button on the image's object changes it: its own pictures, else the normal one darkened.
struct button_look {
    engine::sprite_ref picture;
    engine::color tint;
};
button_look look_of(const engine::ui::image& image, const engine::ui::button* button);

void draw_image(draw_context& ctx, const drawn_object& at, const engine::ui::image& image,
                const engine::ui::button* button);

// Whether the image, drawn where `at` says, paints every pixel of `area` (output pixels) opaque: an
// upright picture without a single translucent pixel, or a box, at full opacity and unfilled. A box
// tells its colour through `box_colour`.
bool image_covers(draw_context& ctx, const drawn_object& at, const engine::ui::image& image,
                  const engine::ui::button* button, const SDL_Rect& area, SDL_Color* box_colour);

// The turntable's picture kept to its aspect, squashed sideways by its turn.
void draw_turntable(draw_context& ctx, const drawn_object& at, const engine::ui::turntable& table);

// A picture stretched over a rectangle (world sprites).
void draw_picture(draw_context& ctx, const engine::sprite& picture, const engine::rect& r,
                  const engine::affine2& to_output, SDL_Color tint);

}  // namespace platform
