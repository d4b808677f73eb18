#pragma once
// Where a finger would touch an object on the canvas: its centre first, then points spread over it,
// for an interface object on its drawn rectangle, for a world object on its collider or sprite through
// its scene's camera. The script's pointer lines pick the first that the hit test lets through.
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace engine::input {

// Empty when the object has no place on the canvas (a world object without a picture or collider, or
// in a scene without a camera).
std::vector<vec2> touch_points(const game_object& object);

}  // namespace engine::input
