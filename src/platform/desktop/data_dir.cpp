/*
 * Finds SDL's per-user writable folder, without its trailing slash, and creates directories on
 * request.
 */
#include "platform/desktop/data_dir.h"

#include <SDL.h>

#include <filesystem>

namespace platform {

std::string default_data_dir() {
    char* path = SDL_GetPrefPath("Zelk", "Zelk");
    if (!path) return {};
    std::string dir = path;
    SDL_free(path);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool ensure_directory(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Asks for the end state because create_directories also returns false when the directory
    // already existed.
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace platform
