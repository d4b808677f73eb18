#pragma once
// What a ray or a point query found. The pointers are for the caller's own call: keep a handle to
// the object to hold it longer.
#include <cstdint>

#include "platform/engine/math.h"
#include "platform/engine/physics/collider.h"

namespace engine {
class game_object;
}

namespace engine::physics {

struct ray_hit {
    game_object* object = nullptr;
    physics::collider* collider = nullptr;
    vec2 point{};        // where the ray meets the shape, world units
    vec2 normal{};       // the shape's outward normal there
    float fraction = 0;  // 0 at the ray's origin, 1 at its full length
};

// What a query sees: colliders on the given layers, and triggers unless told otherwise.
struct query_filter {
    std::uint16_t layers = all_layers;
    bool triggers = true;
};

}  // namespace engine::physics
