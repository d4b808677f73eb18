#include "platform/desktop/notify_thread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>

#include <libnotify/notify.h>

namespace platform {

namespace {
struct close_job {};
struct stop_job {};
using job = std::variant<desktop_notification, close_job, stop_job>;

// How long closing the game waits for a call the desktop has not answered yet.
constexpr auto shutdown_grace = std::chrono::seconds(2);
}  // namespace

struct notify_thread::shared {
    std::string app_name;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished_cv;
    std::deque<job> jobs;
    std::vector<std::string> reports;
    int delivered = 0;
    bool finished = false;

    // Only the thread touches these.
    std::vector<NotifyNotification*> shown;

    void report(std::string line) {
        std::lock_guard lock(mutex);
        reports.push_back(std::move(line));
    }

    void show(const desktop_notification& n) {
        if (!notify_is_initted()) notify_init(app_name.c_str());
        NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(),
                                                           n.icon.empty() ? nullptr : n.icon.c_str());
        if (!n.image.empty()) notify_notification_set_hint_string(note, "image-path", n.image.c_str());
        if (!n.category.empty()) notify_notification_set_category(note, n.category.c_str());
        notify_notification_set_hint_string(note, "desktop-entry", "zelk");
        // A channel of high importance pops up; critical would stay until dismissed, too much for a game.
        notify_notification_set_urgency(note, n.urgent ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
        GError* error = nullptr;
        if (notify_notification_show(note, &error)) {
            shown.push_back(note);
            std::lock_guard lock(mutex);
            ++delivered;
            return;
        }
        report("Notification '" + n.title + "' not shown: no notification service on the desktop (" +
               (error ? error->message : "no answer") + ")");
        if (error) g_error_free(error);
        g_object_unref(note);
    }

    void close_all() {
        for (NotifyNotification* note : shown) {
            GError* error = nullptr;
            // One the player already dismissed is gone; nothing to say about it.
            notify_notification_close(note, &error);
            if (error) g_error_free(error);
            g_object_unref(note);
        }
        shown.clear();
    }

    void run() {
        for (;;) {
            job next;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return !jobs.empty(); });
                next = std::move(jobs.front());
                jobs.pop_front();
            }
            if (std::holds_alternative<stop_job>(next)) break;
            if (auto* n = std::get_if<desktop_notification>(&next))
                show(*n);
            else
                close_all();
        }
        // Shown notifications stay on the desktop after the game closes; only our references go.
        for (NotifyNotification* note : shown) g_object_unref(note);
        shown.clear();
        if (notify_is_initted()) notify_uninit();
        std::lock_guard lock(mutex);
        finished = true;
        finished_cv.notify_all();
    }

    void push(job j) {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(j));
        wake.notify_one();
    }
};

notify_thread::notify_thread(std::string app_name) : state_(std::make_shared<shared>()) {
    state_->app_name = std::move(app_name);
    // The thread keeps its own share, so it may outlive this object when the desktop hangs.
    std::thread([state = state_] { state->run(); }).detach();
}

bool notify_thread::finish() {
    if (!finishing_) state_->push(stop_job{});
    finishing_ = true;
    std::unique_lock lock(state_->mutex);
    return state_->finished_cv.wait_for(lock, shutdown_grace, [this] { return state_->finished; });
}

void notify_thread::show(desktop_notification n) {
    state_->push(std::move(n));
}

void notify_thread::close_all() {
    state_->push(close_job{});
}

std::vector<std::string> notify_thread::take_reports() {
    std::lock_guard lock(state_->mutex);
    return std::exchange(state_->reports, {});
}

int notify_thread::delivered() const {
    std::lock_guard lock(state_->mutex);
    return state_->delivered;
}

}  // namespace platform
