#pragma once
// The visible object tree as JSON: names, paths, texts, buttons' state.
#include <nlohmann/json.hpp>

#include "platform/engine/runtime.h"

namespace app {

nlohmann::ordered_json visible_tree(engine::runtime& rt);

}  // namespace app
