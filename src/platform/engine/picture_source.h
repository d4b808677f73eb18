#pragma once
// Where lazily decoded pictures get their pixels: the decoder (safe on any thread, logging nothing),
// the count of decodes done on every thread, and the failures met away from the main thread, kept
// until the main thread reports them (the log's listeners are the game's and run on its thread).
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/sprite.h"

namespace engine {

class picture_source {
  public:
    // The pixels of `file`, which its header says are width x height; null with the error
    // ("Error Load File ...") when it does not decode.
    using decoder =
        std::function<pixel_data(const std::string& file, int width, int height, std::string& error)>;

    // The thread that makes it is the main thread.
    explicit picture_source(decoder decode) : decode_(std::move(decode)) {}

    // Decodes a sprite's file; a failure's error comes back in `error`.
    pixel_data decode(const sprite& picture, std::string& error) const;
    // Logs the error at once on the main thread, else keeps it for report_failures.
    void report(const std::string& error) const;
    // On the main thread: logs the failures met on other threads since the last call.
    void report_failures() const;
    std::size_t decodes() const { return decodes_.load(std::memory_order_relaxed); }

  private:
    decoder decode_;
    const std::thread::id main_thread_ = std::this_thread::get_id();
    mutable std::atomic<std::size_t> decodes_{0};
    mutable std::mutex failures_mutex_;
    mutable std::vector<std::string> failures_;
};

}  // namespace engine
