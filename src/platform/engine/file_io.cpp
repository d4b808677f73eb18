#include "platform/engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string describe_errno(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string sync_directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return describe_errno("cannot open the folder", dir);
    std::string problem;
    // Some file systems cannot flush a directory (EINVAL); there the rename is as durable as it gets.
    if (::fsync(fd) != 0 && errno != EINVAL) problem = describe_errno("cannot flush the folder", dir);
    ::close(fd);
    return problem;
}

}  // namespace

file_read read_whole_file(const std::string& path) {
    file_read result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.state = file_read::status::failed;
        result.reason = describe_errno("cannot open", path);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.state = file_read::status::failed;
        result.reason = "not a regular file: " + path;
        ::close(fd);
        return result;
    }
    if (info.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.state = file_read::status::failed;
            result.reason = describe_errno("cannot read", path);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        result.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.state = file_read::status::ok;
    return result;
}

std::string write_file_atomically(const std::string& path, std::span<const std::string_view> pieces) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return describe_errno("cannot create", temporary);

    std::string problem;
    for (std::string_view piece : pieces) {
        if (!write_all(fd, piece)) {
            problem = describe_errno("cannot write", temporary);
            break;
        }
    }
    if (problem.empty() && ::fsync(fd) != 0) problem = describe_errno("cannot flush", temporary);
    if (::close(fd) != 0 && problem.empty()) problem = describe_errno("cannot close", temporary);
    if (problem.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        problem = describe_errno("cannot replace", path);
    // The content is on the device before the rename, so after a crash the name points at either
    // the whole old file or the whole new one. The rename itself lives in the directory: until the
    // directory is flushed a power cut can bring back the old name, undoing a save already reported.
    if (problem.empty()) problem = sync_directory_of(path);
    if (!problem.empty()) ::unlink(temporary.c_str());
    return problem;
}

}  // namespace engine
