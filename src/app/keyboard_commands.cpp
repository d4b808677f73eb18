#include "app/subsystem_commands.h"

namespace app {

// Nothing yet: the subsystem is not in the build, so its lines answer "not available".
void register_keyboard_commands(script_runner&, engine::runtime&) {}

}  // namespace app
