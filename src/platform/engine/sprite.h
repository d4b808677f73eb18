#pragma once
// A picture: one of the packaged resources, or one made in code. Its size and nine-slice borders are
// known from the start (a file's come from its header and sidecar), so layout never waits for pixels.
// A file's pixels, straight RGBA8, are decoded when first needed: the first time it is drawn or a
// screenshot takes it, when a caller asks for them, or ahead on a worker thread because something
// shows it. The decode happens once, on whichever thread asks first; a thread asking meanwhile waits
// for it. A sprite is shared read-only (sprite_ref); the pixels filling in later are no change of
// what it is.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class picture_source;

// Pixels kept alive by whatever made them (a decoder's own buffer, a vector): only the bytes are seen.
using pixel_data = std::shared_ptr<const std::uint8_t>;

class sprite {
  public:
    std::string path;      // the file it is decoded from
    std::string resource;  // the resource path it was asked by ("UI/Panel"); what a tree dump shows
    int width = 0;
    int height = 0;
    // Nine-slice borders in pixels (left, top, right, bottom); zero draws the picture stretched.
    int border[4] = {0, 0, 0, 0};
    mutable std::shared_ptr<void> texture;

    // A picture made in code: set its size, then its pixels.
    sprite() = default;
    // A picture whose pixels `source` decodes from `path` when first needed.
    explicit sprite(std::shared_ptr<picture_source> source) : source_(std::move(source)) {}
    sprite(const sprite&) = delete;
    sprite& operator=(const sprite&) = delete;

    // The pixels of a picture made in code, width * height * 4 bytes, given before it is shared; a
    // buffer of another size leaves it without pixels.
    void set_pixels(std::vector<std::uint8_t> rgba);

    // width x height straight RGBA8 pixels, decoded now unless they were already; null when the file
    // would not decode (its error is reported: logged at once on the main thread, else at the main
    // thread's next frame) or a picture made in code has none.
    const std::uint8_t* pixels() const;
    // Decodes now if need be; whether the picture has its pixels.
    bool decode_now() const { return pixels() != nullptr; }
    // Whether pixels() answers without decoding: decoded, failed, or made in code.
    bool settled() const { return settled_.load(std::memory_order_acquire); }
    // Settled without pixels: the file did not decode.
    bool failed() const { return settled() && !pixels_; }
    // Whether its pixels come from a file, decoded when needed.
    bool decoded_lazily() const { return source_ != nullptr; }
    // True the first time only: so a picture shown frame after frame is queued for the workers once.
    bool first_request() const { return !requested_.exchange(true, std::memory_order_relaxed); }

  private:
    std::shared_ptr<picture_source> source_;
    mutable std::once_flag decoding_;
    mutable pixel_data pixels_;  // written once, before settled_ is set
    mutable std::atomic<bool> settled_{false};
    mutable std::atomic<bool> requested_{false};
};
using sprite_ref = std::shared_ptr<const sprite>;

// What a picture file says of itself before its pixels are decoded.
struct picture_header {
    int width = 0;
    int height = 0;
    int border[4] = {0, 0, 0, 0};
};

// A sound clip: 16-bit PCM samples as the audio backend decoded them.
struct sound_clip {
    std::string path;      // the file it was decoded from
    std::string resource;  // the resource path it was asked by ("Music/Music_0")
    int sample_rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    mutable std::shared_ptr<void> chunk;
    double seconds() const {
        return sample_rate && channels ? static_cast<double>(samples.size()) / (sample_rate * channels) : 0.0;
    }
};
using clip_ref = std::shared_ptr<const sound_clip>;

}  // namespace engine
