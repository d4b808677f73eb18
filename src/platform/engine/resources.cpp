#include "platform/engine/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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

std::shared_ptr<sprite> resources::decode(const std::string& path) const {
    std::shared_ptr<sprite> decoded = prefetch_ ? prefetch_->take(path) : nullptr;
    if (!decoded) {
        const std::string file = find(path, {".png"});
        if (file.empty()) return nullptr;
        decoded = picture_decoder_(file);
    }
    ++pictures_decoded_;
    if (decoded) decoded->resource = path;
    return decoded;
}

sprite_ref resources::picture(const std::string& path) const {
    if (!picture_decoder_) return nullptr;
    if (const auto kept = pictures_.find(path); kept != pictures_.end()) return kept->second;
    std::shared_ptr<sprite> decoded = decode(path);
    // A file that would not decode is not kept: its error is logged again on the next try.
    if (decoded) pictures_.emplace(path, decoded);
    return decoded;
}

sprite_ref resources::picture_while_shown(const std::string& path) const {
    if (!picture_decoder_) return nullptr;
    if (const auto kept = pictures_.find(path); kept != pictures_.end()) return kept->second;
    if (const auto shown = shown_.find(path); shown != shown_.end())
        if (sprite_ref alive = shown->second.lock()) return alive;
    sprite_ref decoded = decode(path);
    if (decoded) shown_[path] = decoded;
    return decoded;
}

void resources::prefetch_pictures(const std::vector<std::string>& prefixes) const {
    if (!picture_decoder_ || !ahead_decoder_) return;
    for (const std::string& prefix : prefixes) {
        if (prefix.find("..") != std::string::npos || (!prefix.empty() && prefix.front() == '/')) continue;
        const auto slash = prefix.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : prefix.substr(0, slash + 1);
        const std::string name_start = prefix.substr(folder.size());
        std::error_code ec;
        std::vector<std::string> names;
        for (fs::directory_iterator it(fs::path(root_) / folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            const fs::path& file = it->path();
            if (file.extension() == ".png" && file.filename().string().rfind(name_start, 0) == 0)
                names.push_back(file.stem().string());
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const std::string path = folder + name;
            if (pictures_.count(path)) continue;
            if (!prefetch_) {
                // Two workers at most beside the main thread: with four the boot's longest frame was no
                // shorter, the frames lost more to them and the boot took more CPU time in all.
                const unsigned cores = std::thread::hardware_concurrency();
                prefetch_ = std::make_unique<picture_prefetch>(ahead_decoder_, std::clamp(cores, 2u, 3u) - 1);
            }
            prefetch_->add(path, (fs::path(root_) / (path + ".png")).string());
        }
    }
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
