/*
 * Maps a whole file read-only for the object's lifetime: the constructor opens, sizes and maps it,
 * and the destructor unmaps it.
 */
#include "platform/sdl/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

mapped_file::mapped_file(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // An empty file is left unmapped, as mmap refuses a length of zero.
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        void* at = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            data_ = at;
            size_ = static_cast<std::size_t>(st.st_size);
        }
    }
    close(fd);  // the mapping stays
}

mapped_file::~mapped_file() {
    if (data_) munmap(data_, size_);
}

}  // namespace platform
