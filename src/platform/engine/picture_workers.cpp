#include "platform/engine/picture_workers.h"

#include <algorithm>
#include <system_error>

namespace engine {

picture_workers::~picture_workers() {
    wait_until_idle();
    for (std::thread& w : workers_) w.join();
}

void picture_workers::add(const sprite_ref& picture) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(picture);
    start_workers();
}

void picture_workers::start_workers() {
    // The threads of earlier batches have ended, or are ending: joined here, so a long run does not
    // keep one per batch.
    for (const std::thread::id id : ended_) {
        const auto it =
            std::find_if(workers_.begin(), workers_.end(), [&](auto& w) { return w.get_id() == id; });
        if (it == workers_.end()) continue;
        it->join();
        workers_.erase(it);
    }
    ended_.clear();
    try {
        while (running_ < threads_ && running_ < queue_.size()) {
            workers_.emplace_back([this] { work(); });
            ++running_;
        }
    } catch (const std::system_error&) {
        // Fewer workers, or none: the frames then decode what they draw themselves.
    }
}

void picture_workers::wait_until_idle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Without a worker (none could be started) the queue is this thread's to decode.
    while (running_ == 0 && !queue_.empty()) {
        const sprite_ref picture = queue_.front().lock();
        queue_.pop_front();
        if (!picture) continue;
        lock.unlock();
        picture->pixels();
        lock.lock();
    }
    idle_.wait(lock, [&] { return running_ == 0 && queue_.empty(); });
}

void picture_workers::release_taken() {
    std::vector<sprite_ref> released;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released.swap(taken_);
    }
}

void picture_workers::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        while (!queue_.empty()) {
            sprite_ref picture = queue_.front().lock();
            queue_.pop_front();
            if (!picture) continue;
            if (!picture->settled()) {
                lock.unlock();
                picture->pixels();
                lock.lock();
            }
            taken_.push_back(std::move(picture));
        }
        if (!on_exit_) break;
        lock.unlock();
        on_exit_();
        lock.lock();
        // Still counted as running meanwhile, so no other worker was started for what came in.
        if (queue_.empty()) break;
    }
    --running_;
    ended_.push_back(std::this_thread::get_id());
    if (running_ == 0) idle_.notify_all();
}

}  // namespace engine
