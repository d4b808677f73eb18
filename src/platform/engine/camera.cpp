/*
 * Maps between world units and canvas units, with the camera's position at the canvas centre.
 */
#include "platform/engine/camera.h"

#include "platform/engine/ui/layout.h"

namespace engine {

affine2 camera::world_to_canvas() const {
    // Half the canvas spans half_height: 960 / 5 gives 192 canvas units per world unit.
    const float k = half_height > 0 ? (ui::canvas_height * 0.5f) / half_height : 1.0f;
    return {k, 0, 0, -k, ui::canvas_width * 0.5f - position.x * k, ui::canvas_height * 0.5f + position.y * k};
}

vec2 camera::canvas_to_world(vec2 canvas_point) const {
    affine2 back;
    if (!world_to_canvas().invert(back)) return position;
    return back.apply(canvas_point);
}

}  // namespace engine
