#include "app/subsystem_commands.h"

namespace app {

// Nothing yet: the subsystem is not in the build, so its lines answer "not available".
void register_ads_commands(script_runner&, engine::runtime&) {}

}  // namespace app
