#pragma once
// Packaged resources by path, under the asset folder: "Hero/Hero_12" finds Hero/Hero_12.png. A missing
// resource answers empty. Decoding is done by whichever backend installed a decoder.
//
// Pictures are decoded once per run and kept by path: every image of every scene that shows
// "UI/Key" shares one immutable picture (and so one texture), and opening a scene again decodes
// nothing. A scene that is about to show many pictures may have them decoded ahead on worker threads
// (`prefetch_pictures`, picture_prefetch.h); what it is answered is the same either way. The packaged
// pictures are a few megabytes as files but near 100 MB decoded: a family a player sees a few at a
// time (the 119 hero portraits, 256 x 256 each, 31 MB in all) is asked with picture_while_shown, kept
// only while something holds it, so the memory does not grow with every hero the cards game or a chest
// has shown.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/picture_prefetch.h"
#include "platform/engine/sprite.h"

namespace engine {

class resources {
  public:
    // A decoder answers a fresh picture or clip; the resources then note the path it was asked by.
    using picture_decoder = std::function<std::shared_ptr<sprite>(const std::string& file)>;
    using sound_decoder = std::function<std::shared_ptr<sound_clip>(const std::string& file)>;

    // Both forget the kept pictures, and those decoded ahead: they came from another folder or
    // another decoder.
    void set_root(std::string dir) {
        root_ = std::move(dir);
        forget_pictures();
    }
    const std::string& root() const { return root_; }
    // `ahead`, when given, decodes the same files as `d` but may run on any thread and logs
    // nothing (a failure answers null); without it nothing is decoded ahead.
    void set_picture_decoder(picture_decoder d, picture_decoder ahead = {}) {
        picture_decoder_ = std::move(d);
        ahead_decoder_ = std::move(ahead);
        forget_pictures();
    }
    void set_sound_decoder(sound_decoder d) { sound_decoder_ = std::move(d); }

    sprite_ref picture(const std::string& path) const;  // path without extension
    // The same picture, shared while in use, but decoded again once nothing holds it any more.
    sprite_ref picture_while_shown(const std::string& path) const;
    // Starts decoding, on worker threads, every picture under the asset folder whose path begins
    // with one of the prefixes ("UI/", "Hero_icon/Icon_hero_"), in that order, but those already
    // kept. The main thread takes each one when it is first asked for.
    void prefetch_pictures(const std::vector<std::string>& prefixes) const;
    // How many pictures were decoded for this run, here or ahead (one decoded ahead counts once it
    // is asked for).
    std::size_t pictures_decoded() const { return pictures_decoded_; }
    clip_ref clip(const std::string& path) const;
    // A text asset ("Localization" -> Localization.csv, "data/heroes" -> data/heroes.json).
    std::optional<std::string> text(const std::string& path) const;
    bool exists(const std::string& path_with_extension) const;

  private:
    std::string find(const std::string& path, std::initializer_list<const char*> extensions) const;
    std::shared_ptr<sprite> decode(const std::string& path) const;
    void forget_pictures() {
        prefetch_.reset();
        pictures_.clear();
        shown_.clear();
    }
    std::string root_ = "assets";
    picture_decoder picture_decoder_;
    picture_decoder ahead_decoder_;
    sound_decoder sound_decoder_;
    // A cache, so filling it on a const lookup is no change of what the resources answer.
    mutable std::unordered_map<std::string, sprite_ref> pictures_;
    mutable std::unordered_map<std::string, std::weak_ptr<const sprite>> shown_;
    mutable std::size_t pictures_decoded_ = 0;
    // Last, so its workers stop before the decoder they call goes.
    mutable std::unique_ptr<picture_prefetch> prefetch_;
};

}  // namespace engine
