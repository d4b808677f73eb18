#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"
#include "sound.h"

namespace asset_gen {

// Where every generator hands its results: writes each file under the output folder by its
// resource path and remembers the path for the manifest.
class Asset_sink {
  public:
    explicit Asset_sink(std::filesystem::path root);

    void image(const std::string& resource_path, const Canvas& canvas);
    void sound(const std::string& resource_path, const Sound& sound);
    // The sorted list of resource paths, one a line; call once at the end.
    void write_manifest();

    bool failed() const { return failed_; }
    std::size_t count() const { return paths_.size(); }

  private:
    std::filesystem::path prepare(const std::string& resource_path, const char* extension);

    std::filesystem::path root_;
    std::vector<std::string> paths_;
    bool failed_ = false;
};

}  // namespace asset_gen
