#include "platform/engine/camera.h"

#include <numbers>

#include "platform/engine/ui/layout.h"

namespace engine {

affine2 camera::world_to_canvas() const {
    const float k = half_height > 0 ? (ui::canvas_height * 0.5f) / half_height : 1.0f;
    return {k, 0, 0, -k, ui::canvas_width * 0.5f - position.x * k, ui::canvas_height * 0.5f + position.y * k};
}

vec2 camera::canvas_to_world(vec2 canvas_point) const {
    affine2 back;
    if (!world_to_canvas().invert(back)) return position;
    return back.apply(canvas_point);
}

affine2 world_transform(const game_object& object) {
    const game_object* parent = object.parent();
    const affine2 above = (parent && !parent->is_interface) ? world_transform(*parent) : affine2{};
    const float turn = object.rotation * std::numbers::pi_v<float> / 180.0f;
    return above * affine2::translate({object.position.x, object.position.y}) * affine2::rotate(turn) *
           affine2::scale(object.scale);
}

}  // namespace engine
