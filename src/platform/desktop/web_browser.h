#pragma once
// The desktop's way of opening a web page: the user's browser through xdg-open.
#include <string>

namespace platform {

// Starts xdg-open with the address as its one argument, never through a shell; answers false when it
// could not be started. The address must already be checked (engine::is_openable_web_address).
bool open_in_desktop_browser(const std::string& url);

// Makes engine::open_web_page use the desktop browser.
void install_desktop_web_page();

}  // namespace platform
