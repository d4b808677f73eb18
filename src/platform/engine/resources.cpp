#include "platform/engine/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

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

void resources::set_picture_codec(picture_codec codec) {
    forget_pictures();
    workers_.reset();  // the next ones end their threads as the new decoder wants
    if (source_) decodes_before_ += source_->decodes();
    codec_ = std::move(codec);
    source_ = codec_.read && codec_.decode ? std::make_shared<picture_source>(codec_.decode) : nullptr;
}

void resources::forget_pictures() {
    finish_decoding();
    pictures_.clear();
    shown_.clear();
}

std::shared_ptr<sprite> resources::read(const std::string& path) const {
    const std::string file = find(path, {".png"});
    if (file.empty()) return nullptr;
    const std::optional<picture_header> header = codec_.read(file);
    if (!header) return nullptr;
    auto s = std::make_shared<sprite>(source_);
    s->path = file;
    s->resource = path;
    s->width = header->width;
    s->height = header->height;
    for (int i = 0; i < 4; ++i) s->border[i] = header->border[i];
    return s;
}

sprite_ref resources::picture(const std::string& path) const {
    if (!source_) return nullptr;
    if (const auto kept = pictures_.find(path); kept != pictures_.end()) {
        // A file that would not decode is read again on the next ask, and its error told again.
        if (!kept->second->failed()) return kept->second;
        pictures_.erase(kept);
    }
    sprite_ref read_now = read(path);
    if (read_now) pictures_.emplace(path, read_now);
    return read_now;
}

sprite_ref resources::picture_while_shown(const std::string& path) const {
    if (!source_) return nullptr;
    if (const auto kept = pictures_.find(path); kept != pictures_.end()) return picture(path);
    if (const auto shown = shown_.find(path); shown != shown_.end())
        if (sprite_ref alive = shown->second.lock(); alive && !alive->failed()) return alive;
    sprite_ref read_now = read(path);
    if (read_now) shown_[path] = read_now;
    return read_now;
}

sprite_ref resources::decoded_picture(const std::string& path) const {
    sprite_ref found = picture(path);
    return found && found->decode_now() ? found : nullptr;
}

void resources::decode_ahead(const sprite_ref& picture) const {
    if (!picture || !picture->decoded_lazily() || picture->settled() || !picture->first_request()) return;
    if (!workers_) {
        // Two workers at most beside the main thread: with four the boot's longest frame was no
        // shorter, the frames lost more to them and the boot took more CPU time in all.
        const unsigned cores = std::thread::hardware_concurrency();
        workers_ = std::make_unique<picture_workers>(std::clamp(cores, 2u, 3u) - 1, codec_.worker_exit);
    }
    workers_->add(picture);
}

void resources::finish_decoding() const {
    if (!workers_) return;
    workers_->wait_until_idle();
    workers_->release_taken();
}

void resources::settle_frame() const {
    if (source_) source_->report_failures();
    if (workers_) workers_->release_taken();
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
