/*
 * Collects events as text lines in memory and appends them to the file on flush, which also opens
 * the file on first need and rotates it. The size is tracked here, not asked of the disk each
 * time.
 */
#include "platform/desktop/analytics_file.h"

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace platform {

analytics_file::analytics_file(std::string directory, clock now, std::size_t rotate_bytes)
    : directory_(std::move(directory)), now_(std::move(now)), rotate_bytes_(rotate_bytes) {}

analytics_file::~analytics_file() {
    // Writes what was logged since the last pump before closing.
    flush();
    if (file_) std::fclose(file_);
}

void analytics_file::log_event(const std::string& name, const parameters& params) {
    nlohmann::ordered_json line;
    line["time"] = now_ ? now_() : std::string();
    line["name"] = name;
    // Set even without parameters, so that the line holds {} and not a missing key.
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) line["parameters"][key] = value;
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    buffer_ += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    buffer_ += '\n';
}

void analytics_file::flush() {
    if (buffer_.empty()) return;
    if (!file_) {
        std::error_code ec;
        std::filesystem::create_directories(directory_, ec);
        file_ = std::fopen(path().c_str(), "ab");
        if (!file_) {
            if (!failed_) engine::log::warning("Analytics: cannot write " + path());
            failed_ = true;
            // These events are dropped, so the buffer cannot grow while the file stays unwritable;
            // the next flush tries to open it again.
            buffer_.clear();
            return;
        }
        size_ = static_cast<std::size_t>(std::filesystem::file_size(path(), ec));
    }
    // An empty file is never rotated, so a batch above the limit is still written whole. With a
    // limit of 1000, 900 bytes plus 200 rotates first.
    if (size_ > 0 && size_ + buffer_.size() > rotate_bytes_) {
        std::fclose(file_);
        std::error_code ec;
        std::filesystem::rename(path(), directory_ + "/analytics.1.jsonl", ec);
        file_ = std::fopen(path().c_str(), "ab");
        size_ = 0;
        if (!file_) {
            buffer_.clear();
            return;
        }
    }
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    std::fflush(file_);
    size_ += buffer_.size();
    buffer_.clear();
}

}  // namespace platform
