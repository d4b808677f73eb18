#include "platform/engine/world_transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/game_object.h"

namespace engine {

namespace {
constexpr float degrees_per_radian = 180.0f / std::numbers::pi_v<float>;
}

affine2 parent_world_transform(const game_object& object) {
    const game_object* parent = object.parent();
    return (parent && !parent->is_interface) ? world_transform(*parent) : affine2{};
}

affine2 world_transform(const game_object& object) {
    const float turn = object.rotation / degrees_per_radian;
    return parent_world_transform(object) * affine2::translate({object.position.x, object.position.y}) *
           affine2::rotate(turn) * affine2::scale(object.scale);
}

float rotation_degrees(const affine2& m) {
    return std::atan2(m.b, m.a) * degrees_per_radian;
}

// The world-place members of game_object live here, beside the map they invert.

vec2 game_object::world_position() const {
    const affine2 m = world_transform(*this);
    return {m.tx, m.ty};
}

float game_object::world_rotation() const {
    return rotation_degrees(world_transform(*this));
}

void game_object::set_world_position(vec2 world) {
    affine2 back;
    if (!parent_world_transform(*this).invert(back)) return;  // a parent scaled to nothing: no place
    const vec2 local = back.apply(world);
    position.x = local.x;
    position.y = local.y;
}

void game_object::set_world_rotation(float degrees) {
    rotation = degrees - rotation_degrees(parent_world_transform(*this));
}

void game_object::set_world_pose(vec2 world, float degrees) {
    const affine2 above = parent_world_transform(*this);
    affine2 back;
    if (!above.invert(back)) return;
    const vec2 local = back.apply(world);
    position.x = local.x;
    position.y = local.y;
    rotation = degrees - rotation_degrees(above);
}

void game_object::set_parent(game_object* new_parent, bool keep_world_place) {
    if (!keep_world_place || is_interface) {
        set_parent(new_parent);
        return;
    }
    const affine2 was = world_transform(*this);
    set_parent(new_parent);
    affine2 back;
    if (!parent_world_transform(*this).invert(back)) return;
    // Read the old world map in the new parent's frame: translation, turn, and the scale that is left
    // (a shear from a non-uniformly scaled, turned parent cannot be kept and is dropped).
    const affine2 local = back * was;
    position.x = local.tx;
    position.y = local.ty;
    rotation = rotation_degrees(local);
    const float sx = std::sqrt(local.a * local.a + local.b * local.b);
    scale = {sx, sx > 0 ? local.determinant() / sx : 0.0f};
}

}  // namespace engine
