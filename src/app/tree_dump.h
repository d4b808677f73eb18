#pragma once
// The visible object tree as JSON, as a player sees it: per object its name, path and tag, its text,
// the picture it shows (resource path) with its tint, its canvas rectangle after placement, whether it
// takes taps, an audio player's clip and state, and Panel_Manager's open panel. The format is in
// docs/architecture.md ("dump tree").
#include <nlohmann/json.hpp>

#include "platform/engine/runtime.h"

namespace app {

nlohmann::ordered_json visible_tree(engine::runtime& rt);

}  // namespace app
