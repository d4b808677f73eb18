#pragma once
#include "platform/engine/settings.h"

namespace app {

// Every setting of the build with its built-in default. Addresses and accounts of outside services
// live here, not in the game's logic; an empty one turns its feature off.
void define_build_settings(engine::settings& s);

}  // namespace app
