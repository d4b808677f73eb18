#pragma once
// Finds objects of the open scenes by name, or by a "/"-separated tail of their path.
#include <string>
#include <vector>

#include "platform/engine/runtime.h"

namespace app {

std::vector<engine::game_object*> find_objects(engine::runtime& rt, const std::string& name);

// The one visible object so named, or an error text saying why there is none.
struct lookup {
    engine::game_object* object = nullptr;
    std::string error;
};
lookup find_visible(engine::runtime& rt, const std::string& name);

}  // namespace app
