#pragma once
// A file mapped read-only into memory. The fonts are read this way: a glyph first drawn at a size is
// loaded from the face's data, and through a file stream every such load was a seek and a read of
// the disk file (half the time of a text's first drawing). Mapped, only the pages touched are read,
// once, and they stay shared with the system's file cache.
#include <cstddef>
#include <string>

namespace platform {

class mapped_file {
  public:
    explicit mapped_file(const std::string& path);
    ~mapped_file();
    mapped_file(const mapped_file&) = delete;
    mapped_file& operator=(const mapped_file&) = delete;

    // Null when the file could not be opened or mapped.
    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform
