#pragma once
// Where a world object stands: its position, rotation (degrees, counter-clockwise) and scale, after
// those of its world parents. Interface parents do not count: the world starts below the canvas.
#include "platform/engine/affine2.h"

namespace engine {

class game_object;

affine2 world_transform(const game_object& object);
// The map of the object's world parents alone: what its local position is measured in.
affine2 parent_world_transform(const game_object& object);

// Turn of a map in degrees, counter-clockwise, read from its first column.
float rotation_degrees(const affine2& m);

}  // namespace engine
