#pragma once
// Where a script's pointer line touches an object: a point of it (its centre when it can) at which
// the engine's hit test, the same one the mouse goes through, reaches it. When no point of it does, the
// reason names what is in the way, so a script cannot pass where a player's finger would not.
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/runtime.h"

namespace app {

struct aim {
    bool reached = false;
    engine::vec2 at{};  // canvas units
    std::string error;  // why not, when not reached
};
aim aim_at(engine::runtime& rt, const engine::game_object& target);

// Whether a press that found `hit` reaches `target`: it landed on the target or inside it, or, for a
// target that takes no pointer itself (a button's label), on the nearest object above it that does.
bool reaches(const engine::game_object* hit, const engine::game_object& target);

}  // namespace app
