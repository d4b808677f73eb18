/*
 * Fills a sprite's pixels once, either from a given buffer or through its picture_source, and
 * passes decode errors to the log. Failures on worker threads wait in a list until
 * report_failures() logs them.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/log.h"
#include "platform/engine/picture_source.h"

namespace engine {

void sprite::set_pixels(std::vector<std::uint8_t> rgba) {
    // A 2 x 2 picture needs 16 bytes; a zero or negative side makes this 0, which leaves no
    // pixels.
    const std::size_t need = static_cast<std::size_t>(width > 0 ? width : 0) *
                             static_cast<std::size_t>(height > 0 ? height : 0) * 4;
    if (need > 0 && rgba.size() == need) {
        auto kept = std::make_shared<std::vector<std::uint8_t>>(std::move(rgba));
        // Shares ownership of the vector while pointing at its bytes.
        pixels_ = pixel_data(kept, kept->data());
    } else {
        pixels_ = nullptr;
    }
    // The release store pairs with the acquire load in settled(): a thread that sees true also
    // sees pixels_.
    settled_.store(true, std::memory_order_release);
}

const std::uint8_t* sprite::pixels() const {
    if (settled()) return pixels_.get();
    std::string error;
    // Only the thread that runs the decode gets an error text, so a failure is reported once.
    std::call_once(decoding_, [&] {
        if (source_) pixels_ = source_->decode(*this, error);
        settled_.store(true, std::memory_order_release);
    });
    // Told outside the decode, so whatever hears the log may ask for this picture again.
    if (!error.empty()) source_->report(error);
    return pixels_.get();
}

pixel_data picture_source::decode(const sprite& picture, std::string& error) const {
    pixel_data pixels;
    try {
        pixels = decode_(picture.path, picture.width, picture.height, error);
    } catch (const std::exception& e) {
        pixels = nullptr;
        error = "Error Load File " + picture.path + ": " + e.what();
    }
    if (!pixels && error.empty()) error = "Error Load File " + picture.path;
    if (pixels) error.clear();
    decodes_.fetch_add(1, std::memory_order_relaxed);
    return pixels;
}

void picture_source::report(const std::string& error) const {
    if (std::this_thread::get_id() == main_thread_) {
        log::error(error);
        return;
    }
    std::lock_guard<std::mutex> lock(failures_mutex_);
    failures_.push_back(error);
}

void picture_source::report_failures() const {
    std::vector<std::string> told;
    {
        std::lock_guard<std::mutex> lock(failures_mutex_);
        // Swapping keeps the lock short: logging happens after it is released.
        told.swap(failures_);
    }
    for (const std::string& error : told) log::error(error);
}

}  // namespace engine
