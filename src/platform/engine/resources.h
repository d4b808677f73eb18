#pragma once
// Packaged resources by path, under the asset folder: "Hero/Hero_12" finds Hero/Hero_12.png. A missing
// resource answers empty. Decoding is done by whichever backend installed a decoder.
//
// Pictures are decoded once per run and kept by path: every image of every scene that shows
// "UI/Key" shares one immutable picture (and so one texture), and opening a scene again decodes
// nothing. The packaged pictures are a few megabytes in all, so nothing is ever evicted.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/sprite.h"

namespace engine {

class resources {
  public:
    // A decoder answers a fresh picture or clip; the resources then note the path it was asked by.
    using picture_decoder = std::function<std::shared_ptr<sprite>(const std::string& file)>;
    using sound_decoder = std::function<std::shared_ptr<sound_clip>(const std::string& file)>;

    // Both forget the kept pictures: they came from another folder or another decoder.
    void set_root(std::string dir) {
        root_ = std::move(dir);
        pictures_.clear();
    }
    const std::string& root() const { return root_; }
    void set_picture_decoder(picture_decoder d) {
        picture_decoder_ = std::move(d);
        pictures_.clear();
    }
    void set_sound_decoder(sound_decoder d) { sound_decoder_ = std::move(d); }

    sprite_ref picture(const std::string& path) const;  // path without extension
    // How many times a picture file was handed to the decoder in this run.
    std::size_t pictures_decoded() const { return pictures_decoded_; }
    clip_ref clip(const std::string& path) const;
    // A text asset ("Localization" -> Localization.csv, "data/heroes" -> data/heroes.json).
    std::optional<std::string> text(const std::string& path) const;
    bool exists(const std::string& path_with_extension) const;

  private:
    std::string find(const std::string& path, std::initializer_list<const char*> extensions) const;
    std::string root_ = "assets";
    picture_decoder picture_decoder_;
    sound_decoder sound_decoder_;
    // A cache, so filling it on a const lookup is no change of what the resources answer.
    mutable std::unordered_map<std::string, sprite_ref> pictures_;
    mutable std::size_t pictures_decoded_ = 0;
};

}  // namespace engine
