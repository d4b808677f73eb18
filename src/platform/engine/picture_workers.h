#pragma once
// Worker threads that decode pictures ahead of the frame that needs them: what a scene shows is
// queued as it is shown, and the frame drawing it finds it decoded, or waits only for the one being
// decoded (a picture still queued is decoded by whichever thread asks first, see sprite). The queue
// holds the pictures weakly: one nothing shows any more (a hero portrait gone by) is not decoded.
//
// The workers start as pictures are queued and end with the queue, so none stays beside the frames.
// They never let go of a picture themselves: freeing one frees its texture, which is the main
// thread's, so what they took is handed back (release_taken, each frame).
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/sprite.h"

namespace engine {

class picture_workers {
  public:
    // `on_exit`, when given, runs on each worker thread as it ends.
    picture_workers(unsigned threads, std::function<void()> on_exit)
        : threads_(threads), on_exit_(std::move(on_exit)) {}
    // Decodes what is still queued first: it was queued because something shows it.
    ~picture_workers();
    picture_workers(const picture_workers&) = delete;
    picture_workers& operator=(const picture_workers&) = delete;

    void add(const sprite_ref& picture);
    // Returns once everything queued so far is decoded.
    void wait_until_idle();
    // On the main thread: drops the workers' hold on the pictures they took.
    void release_taken();

  private:
    void work();
    void start_workers();  // with the lock held

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::weak_ptr<const sprite>> queue_;
    std::vector<sprite_ref> taken_;
    unsigned threads_;
    std::function<void()> on_exit_;
    std::size_t running_ = 0;  // workers taking from the queue or decoding
    std::vector<std::thread> workers_;
    std::vector<std::thread::id> ended_;  // workers done with the queue, to be joined
};

}  // namespace engine
