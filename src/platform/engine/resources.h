#pragma once
// Packaged resources by path, under the asset folder: "Hero/Hero_12" finds Hero/Hero_12.png. A missing
// resource answers empty. Decoding is done by whichever backend installed a decoder.
//
// A picture is read from its header and sidecar when asked for (size and borders, what layout needs)
// and its pixels are decoded when first needed (see sprite): a boot decodes only what it shows. Each
// is kept by path for the run, decoded at most once: every image of every scene that shows "UI/Key"
// shares one immutable picture (and so one texture), and opening a scene again decodes nothing.
// Pictures that are shown are decoded ahead on worker threads (`decode_ahead`), so the frame that
// draws them finds them ready. The packaged pictures are a few megabytes as files but near 100 MB
// decoded: a family a player sees a few at a time (the 119 hero portraits, 256 x 256 each, 31 MB in
// all) is asked with picture_while_shown, kept only while something holds it, so the memory does not
// grow with every hero the cards game or a chest has shown.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/picture_source.h"
#include "platform/engine/picture_workers.h"
#include "platform/engine/sprite.h"

namespace engine {

class resources {
  public:
    struct picture_codec {
        // A file's size and borders, without its pixels; on the main thread, logging what is wrong.
        std::function<std::optional<picture_header>(const std::string& file)> read;
        // Its pixels, on any thread, logging nothing.
        picture_source::decoder decode;
        // Run by each worker thread as it ends (what the decoder kept per thread), when given.
        std::function<void()> worker_exit;
    };
    using sound_decoder = std::function<std::shared_ptr<sound_clip>(const std::string& file)>;

    resources() = default;
    resources(const resources&) = delete;
    resources& operator=(const resources&) = delete;
    // Decodes what the workers still have queued (see picture_workers) before they go.
    ~resources() = default;

    // Both forget the kept pictures: they came from another folder or another decoder.
    void set_root(std::string dir) {
        root_ = std::move(dir);
        forget_pictures();
    }
    const std::string& root() const { return root_; }
    void set_picture_codec(picture_codec codec);
    void set_sound_decoder(sound_decoder d) { sound_decoder_ = std::move(d); }

    sprite_ref picture(const std::string& path) const;  // path without extension
    // The same picture, shared while in use, but read again once nothing holds it any more.
    sprite_ref picture_while_shown(const std::string& path) const;
    // The picture with its pixels decoded now, on this thread: null, its error logged, when it is
    // missing or does not decode. For a caller that must know before it shows anything.
    sprite_ref decoded_picture(const std::string& path) const;

    // Queues a picture that is shown, and not decoded yet, for the worker threads; once each.
    void decode_ahead(const sprite_ref& picture) const;
    // Returns once the workers have decoded everything queued.
    void finish_decoding() const;
    // On the main thread, each frame: logs the pictures that failed to decode on a worker, and takes
    // back the workers' hold on what they decoded.
    void settle_frame() const;
    // How many picture files were decoded for this run, on any thread.
    std::size_t pictures_decoded() const { return source_ ? source_->decodes() + decodes_before_ : 0; }

    clip_ref clip(const std::string& path) const;
    // A text asset ("Localization" -> Localization.csv, "data/heroes" -> data/heroes.json).
    std::optional<std::string> text(const std::string& path) const;
    bool exists(const std::string& path_with_extension) const;

  private:
    std::string find(const std::string& path, std::initializer_list<const char*> extensions) const;
    std::shared_ptr<sprite> read(const std::string& path) const;
    void forget_pictures();
    std::string root_ = "assets";
    picture_codec codec_;
    sound_decoder sound_decoder_;
    // A cache, so filling it on a const lookup is no change of what the resources answer.
    mutable std::unordered_map<std::string, sprite_ref> pictures_;
    mutable std::unordered_map<std::string, std::weak_ptr<const sprite>> shown_;
    std::shared_ptr<picture_source> source_;
    std::size_t decodes_before_ = 0;  // by the decoders this one replaced
    // Last, so its workers finish before anything they use goes.
    mutable std::unique_ptr<picture_workers> workers_;
};

}  // namespace engine
