#pragma once
// Where an interface object is drawn and touched. Its layout gives an upright rectangle on the canvas
// (canvas_rect); on top of that the object's own position offsets it, and its scale and rotation turn
// it about its pivot, and every interface parent does the same to all below it. This is what the
// panels' "Open"/"Close" tweens and the buttons' "Pressed" squash move.
#include "platform/engine/affine2.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ui/layout.h"

namespace engine::ui {

struct placement {
    rect local;         // the layout's rectangle, canvas units
    affine2 to_canvas;  // maps `local` to where it is drawn on the canvas
};

// The object's own offset, scale and rotation about its pivot, applied after its parent's.
placement place_under(const game_object& object, const affine2& parent_to_canvas);
// The same, given the parent's layout rectangle too (walks down the tree know it already).
placement place_turned(const game_object& object, const rect& local, const affine2& parent_to_canvas);
inline placement place_in(const game_object& object, const rect& parent_rect,
                          const affine2& parent_to_canvas) {
    const rect local = rect_within(object, parent_rect);
    // Most objects stand upright at their own size: no sine and cosine for them, and the very same
    // numbers as the general case (the pivot is added and taken away again there too).
    if (object.rotation == 0 && object.scale == vec2{1, 1}) {
        const vec2 pivot{local.x + object.layout.pivot.x * local.w,
                         local.y + object.layout.pivot.y * local.h};
        const vec2 offset{object.position.x, object.position.y};
        return {local, parent_to_canvas * affine2::translate((pivot + offset) - pivot)};
    }
    return place_turned(object, local, parent_to_canvas);
}
// The same, walking up the interface parents.
placement placement_of(const game_object& object);

// Whether a canvas point lies on the drawn rectangle (a collapsed one is never hit).
bool covers(const placement& p, vec2 canvas_point);
// The upright bounding box of the drawn rectangle.
rect bounds(const placement& p);

}  // namespace engine::ui
