#pragma once
// The desktop's notification service reached through libnotify (the freedesktop interface on the
// session bus), on a thread of its own: every libnotify call waits for the bus, and a notification
// daemon that is slow or missing must never hold up a frame. The main thread only queues work and
// collects one report line per notification the desktop did not show.
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct desktop_notification {
    std::string title;
    std::string text;
    std::string icon;   // file:// address of the small icon, or empty
    std::string image;  // file:// address of the large picture, or empty
    std::string category;
    bool urgent = false;  // pops up (a channel of high importance); otherwise low urgency
};

class notify_thread {
  public:
    explicit notify_thread(std::string app_name);
    // Ends the thread after the work queued: waits a moment for a call already with the desktop; one
    // that hangs is left to end with the process (false), so closing the game never waits on the bus.
    bool finish();
    ~notify_thread() { finish(); }
    notify_thread(const notify_thread&) = delete;
    notify_thread& operator=(const notify_thread&) = delete;

    void show(desktop_notification n);
    // Closes every notification shown so far; shows queued before it are closed too.
    void close_all();
    // The report lines since the last call, one per notification the desktop refused.
    std::vector<std::string> take_reports();
    // Notifications the desktop took, closed ones included.
    int delivered() const;

  private:
    struct shared;
    std::shared_ptr<shared> state_;
    bool finishing_ = false;
};

}  // namespace platform
