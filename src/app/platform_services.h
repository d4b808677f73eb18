#pragma once
// What this build gives the game of the outside world, installed into the runtime's service
// registry before the first scene opens: the desktop house-ad provider, the web requests over curl,
// the mail, the review flow and, for headless runs, the loopback web server the probes ask.
#include "platform/engine/runtime.h"

namespace app {

// Reads the settings, so it comes after they are loaded (configure_runtime). With `loopback_probes`
// (headless runs and tests: no outside network) the connectivity probes ask an in-process server on
// 127.0.0.1, online until a script says `net offline`, unless settings name the probe addresses, and
// the review flow is the headless one that a script's `review` line can make fail.
void install_platform_services(engine::runtime& rt, bool loopback_probes = true);

// A windowed run shows the game's reminders through the desktop's notification service, in place of
// the recording one; it comes after install_platform_services and the asset folder is known.
void install_desktop_notifications(engine::runtime& rt);

// The loopback server the probes ask, installed and pointed at on first use.
bool set_network_online(engine::runtime& rt, bool online);

}  // namespace app
