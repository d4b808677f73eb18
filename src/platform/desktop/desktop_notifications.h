#pragma once
// The desktop's local notifications: the game's schedule is kept here, and the game loop's pump hands
// each notification to the desktop's notification service (through notify_thread) once the wall clock
// reaches its time, so a reminder comes while the game sits minimised and its loop still runs. A
// desktop without a notification daemon shows nothing and the game logs one line per notification.
// Notifications scheduled when the game closes die with it: nothing is left running to show them.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/notification_service.h"

namespace platform {

class notify_thread;

class desktop_notifications final : public notification_service {
  public:
    using clock = std::function<std::chrono::system_clock::time_point()>;

    // `icon_dir` holds the icons as NAME.png (the asset folder's Notification/).
    desktop_notifications(std::string icon_dir, clock now);
    ~desktop_notifications() override;

    void register_channel(const notification_channel& channel) override;
    void send(const local_notification& notification) override;
    void cancel_all() override;
    std::vector<local_notification> scheduled() const override;
    std::vector<notification_channel> channels() const override { return channels_; }

    void pump(double) override;
    // Handed to the desktop so far (it may still refuse them: see the log).
    int handed_over() const { return handed_over_; }
    int delivered() const;

  private:
    struct entry {
        local_notification notification;
        bool handed_over = false;
    };
    std::string icon_uri(const std::string& name) const;
    const notification_channel* channel(const std::string& id) const;
    void log_reports();  // what the desktop refused, one line each

    std::string icon_dir_;
    clock now_;
    std::vector<notification_channel> channels_;
    std::vector<entry> entries_;
    int handed_over_ = 0;
    std::unique_ptr<notify_thread> desktop_;  // started with the first notification due
};

}  // namespace platform
