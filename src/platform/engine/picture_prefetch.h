#pragma once
// Pictures decoded ahead on worker threads, so that a frame which builds many images finds them
// decoded instead of decoding them itself (a PNG decode is most of what building the menu costs).
// The workers take the queue in order; the main thread takes each picture out when it needs it:
// one still queued is withdrawn (the main thread decodes it at once rather than wait behind the
// queue), one being decoded is waited for. Either way the picture is the same, so nothing that a
// frame does depends on how far the workers got.
//
// The decoder handed in runs on the workers: it must be safe on any thread and log nothing. A
// picture it could not decode is answered as not held, and the main thread decodes (and logs) it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/engine/sprite.h"

namespace engine {

class picture_prefetch {
  public:
    using decoder = std::function<std::shared_ptr<sprite>(const std::string& file)>;

    // Up to `threads` workers, started as pictures are queued; each ends when the queue is empty.
    picture_prefetch(decoder decode, unsigned threads);
    // Stops the workers: what is still queued is dropped, what is being decoded is finished first.
    ~picture_prefetch();
    picture_prefetch(const picture_prefetch&) = delete;
    picture_prefetch& operator=(const picture_prefetch&) = delete;

    // Queues a picture by its resource path and file; a path already held is left as it is.
    void add(const std::string& path, const std::string& file);
    bool holds(const std::string& path) const;
    // The decoded picture of a path, removed from here; null when it was never queued, was still
    // queued (it is withdrawn: the caller decodes it) or failed to decode.
    std::shared_ptr<sprite> take(const std::string& path);

  private:
    enum class state { queued, decoding, done };
    struct item {
        std::string file;
        state now = state::queued;
        std::shared_ptr<sprite> picture;
    };
    void work();
    void start_workers();

    decoder decode_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::unordered_map<std::string, item> items_;
    std::deque<std::string> queue_;  // paths in the order they were added; withdrawn ones are skipped
    bool stopping_ = false;
    unsigned threads_;
    std::size_t running_ = 0;           // workers not yet ended
    std::vector<std::thread> workers_;  // every one started, ended or not: joined at the end
};

}  // namespace engine
