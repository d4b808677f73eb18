#include "platform/engine/picture_prefetch.h"

#include <system_error>

namespace engine {

picture_prefetch::picture_prefetch(decoder decode, unsigned threads)
    : decode_(std::move(decode)), threads_(threads) {}

// Called with the lock held.
void picture_prefetch::start_workers() {
    try {
        while (running_ < threads_ && running_ < queue_.size()) {
            workers_.emplace_back([this] { work(); });
            ++running_;
        }
    } catch (const std::system_error&) {
        // Fewer workers, or none: the main thread then decodes what they do not reach, as always.
    }
}

picture_prefetch::~picture_prefetch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& w : workers_) w.join();
}

void picture_prefetch::add(const std::string& path, const std::string& file) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        item queued;
        queued.file = file;
        if (!items_.emplace(path, std::move(queued)).second) return;
        queue_.push_back(path);
        start_workers();
    }
}

bool picture_prefetch::holds(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.count(path) > 0;
}

std::shared_ptr<sprite> picture_prefetch::take(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto found = items_.find(path);
    if (found == items_.end()) return nullptr;
    // Held by reference across the wait: an add may rehash the map, which keeps its elements where
    // they are but not its iterators.
    item& wanted = found->second;
    if (wanted.now == state::decoding) changed_.wait(lock, [&] { return wanted.now == state::done; });
    // A queued one is withdrawn: its path stays in the queue, and the workers skip it.
    std::shared_ptr<sprite> picture = std::move(wanted.picture);
    items_.erase(path);
    return picture;
}

void picture_prefetch::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // A worker ends with the queue: nothing of this stays running beside the frames.
        if (stopping_ || queue_.empty()) {
            --running_;
            return;
        }
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        auto found = items_.find(path);
        if (found == items_.end() || found->second.now != state::queued) continue;  // withdrawn
        item& taken = found->second;
        taken.now = state::decoding;
        const std::string file = taken.file;
        lock.unlock();
        std::shared_ptr<sprite> picture;
        try {
            picture = decode_(file);
        } catch (...) {
            picture = nullptr;  // the main thread decodes it again, and reports what went wrong
        }
        lock.lock();
        // Only take() erases, and never an item being decoded: `taken` is still in the map.
        taken.picture = std::move(picture);
        taken.now = state::done;
        changed_.notify_all();
    }
}

}  // namespace engine
