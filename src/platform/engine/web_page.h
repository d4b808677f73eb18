#pragma once
// Opening a web page in the device's browser. A backend installs how (the desktop runs xdg-open, an
// Android build would ask the system); without one the request is only logged, as headless runs want.
#include <functional>
#include <string>

namespace engine {

using web_page_opener = std::function<void(const std::string& url)>;

// Replaces the way pages are opened; an empty opener restores the logging default.
void set_web_page_opener(web_page_opener opener);

// Only plain http and https addresses are handed on: the address comes from settings outside the
// program, and a browser launcher must never be fed a file path, an option or another scheme.
bool is_openable_web_address(const std::string& url);

// Answers false (and logs why) when the address is refused.
bool open_web_page(const std::string& url);

}  // namespace engine
