#pragma once
// What this build gives the game of the outside world, installed into the runtime's service
// registry before the first scene opens: the desktop house-ad provider today; the web requests, mail,
// analytics and notifications join it here.
#include "platform/engine/runtime.h"

namespace app {

// Reads the settings, so it comes after they are loaded (configure_runtime).
void install_platform_services(engine::runtime& rt);

}  // namespace app
