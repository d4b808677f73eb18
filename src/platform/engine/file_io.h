#pragma once
// Whole files in and out. Writes are atomic: the bytes go to a temporary file beside the target,
// are flushed to the device, the temporary file is renamed over the target and the folder is flushed,
// so a crash in the middle of a write leaves the previous file whole, and a write reported done stays.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct file_read {
    enum class status { ok, missing, failed };
    status state = status::missing;
    std::string bytes;   // the whole file when ok
    std::string reason;  // what went wrong when failed
    bool ok() const { return state == status::ok; }
};

// Reads the whole file. A file that is not there is `missing`; anything else that goes wrong
// (a directory, no permission, a read error) is `failed`.
file_read read_whole_file(const std::string& path);

// Writes the pieces, one after the other, as the whole new content of `path`. Answers an empty
// text on success, otherwise what went wrong; the previous file is then untouched, unless only the
// last step, flushing the folder, failed (the new file is in place but may not survive a power cut).
std::string write_file_atomically(const std::string& path, std::span<const std::string_view> pieces);
inline std::string write_file_atomically(const std::string& path,
                                         std::initializer_list<std::string_view> pieces) {
    return write_file_atomically(path, std::span<const std::string_view>(pieces.begin(), pieces.size()));
}
inline std::string write_file_atomically(const std::string& path, std::string_view bytes) {
    return write_file_atomically(path, std::span<const std::string_view>(&bytes, 1));
}

}  // namespace engine
