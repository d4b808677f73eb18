#pragma once
// What every drawing function of a frame shares, and where the object being drawn is.
#include "platform/engine/affine2.h"
#include "platform/engine/localization.h"
#include "platform/engine/math.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/prescaled_pictures.h"
#include "platform/sdl/quad_painter.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_store.h"

namespace platform {

struct draw_context {
    quad_painter& painter;
    texture_store& textures;
    text_cache& texts;
    const canvas_view& view;
    const engine::localization* table = nullptr;
    double seconds = 0;                       // real time of the run, for the caret's blink
    prescaled_pictures* prescaled = nullptr;  // only with SDL's software renderer
};

struct drawn_object {
    engine::rect local;         // the object's rectangle in its own units
    engine::affine2 to_output;  // from those units to output pixels
    float opacity = 1;          // its own and all its parents'
};

// The outline colour of the game's texts, the same dark as the pictures' outlines.
inline constexpr engine::color text_outline_color{46 / 255.0f, 28 / 255.0f, 74 / 255.0f, 1};

}  // namespace platform
