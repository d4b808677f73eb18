#include "platform/engine/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

std::string resources::find(const std::string& path, std::initializer_list<const char*> extensions) const {
    // Resource paths come from game code and data files: never let one climb out of the asset folder.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return {};
    for (const char* ext : extensions) {
        fs::path candidate = fs::path(root_) / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

bool resources::exists(const std::string& path_with_extension) const {
    return !find(path_with_extension, {""}).empty();
}

sprite_ref resources::picture(const std::string& path) const {
    if (!picture_decoder_) return nullptr;
    if (const auto kept = pictures_.find(path); kept != pictures_.end()) return kept->second;
    const std::string file = find(path, {".png"});
    if (file.empty()) return nullptr;
    ++pictures_decoded_;
    std::shared_ptr<sprite> decoded = picture_decoder_(file);
    // A file that would not decode is not kept: its error is logged again on the next try.
    if (decoded) {
        decoded->resource = path;
        pictures_.emplace(path, decoded);
    }
    return decoded;
}

clip_ref resources::clip(const std::string& path) const {
    if (!sound_decoder_) return nullptr;
    const std::string file = find(path, {".wav", ".ogg"});
    if (file.empty()) return nullptr;
    std::shared_ptr<sound_clip> decoded = sound_decoder_(file);
    if (decoded) decoded->resource = path;
    return decoded;
}

std::optional<std::string> resources::text(const std::string& path) const {
    const std::string file = find(path, {".csv", ".json", ".txt", ""});
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace engine
