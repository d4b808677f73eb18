#pragma once
// Packaged resources by path, under the asset folder: "Hero/Hero_12" finds Hero/Hero_12.png. A missing
// resource answers empty. Decoding is done by whichever backend installed a decoder.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/sprite.h"

namespace engine {

class resources {
  public:
    using picture_decoder = std::function<sprite_ref(const std::string& file)>;
    using sound_decoder = std::function<clip_ref(const std::string& file)>;

    void set_root(std::string dir) { root_ = std::move(dir); }
    const std::string& root() const { return root_; }
    void set_picture_decoder(picture_decoder d) { picture_decoder_ = std::move(d); }
    void set_sound_decoder(sound_decoder d) { sound_decoder_ = std::move(d); }

    sprite_ref picture(const std::string& path) const;  // path without extension
    clip_ref clip(const std::string& path) const;
    // A text asset ("Localization" -> Localization.csv, "data/heroes" -> data/heroes.json).
    std::optional<std::string> text(const std::string& path) const;
    bool exists(const std::string& path_with_extension) const;

  private:
    std::string find(const std::string& path, std::initializer_list<const char*> extensions) const;
    std::string root_ = "assets";
    picture_decoder picture_decoder_;
    sound_decoder sound_decoder_;
};

}  // namespace engine
