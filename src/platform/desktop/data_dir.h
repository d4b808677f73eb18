#pragma once
#include <string>

namespace platform {

// The application's private data directory on this desktop (created if needed), or empty.
std::string default_data_dir();
// Creates the directory and its parents; false when that is impossible.
bool ensure_directory(const std::string& dir);

}  // namespace platform
