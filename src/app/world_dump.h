#pragma once
// The world objects of the current scene as JSON (the script line `dump world`): per object its name,
// path, tag, world position and rotation, velocity, visible and active flags, and its canvas point
// through the scene's camera when there is one.
#include <nlohmann/json.hpp>

#include "platform/engine/runtime.h"

namespace app {

nlohmann::ordered_json world_objects(engine::runtime& rt);

}  // namespace app
