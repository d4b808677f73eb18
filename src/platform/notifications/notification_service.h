#pragma once
// The run's local notification service: reminders the device shows at a moment of the wall clock,
// while the game is in the background. Nothing goes over the network. Push_Notifications is its only
// user: it registers the one channel, sends a reminder per running timer when the game leaves the
// screen and cancels them all when it comes back.
#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/platform_service.h"
#include "platform/engine/runtime.h"

namespace platform {

enum class notification_importance { low, normal, high };

struct notification_channel {
    std::string id;
    std::string name;
    std::string description;
    notification_importance importance = notification_importance::normal;
};

struct local_notification {
    std::string channel;  // a registered channel's id
    std::string title;
    std::string text;
    std::string small_icon;  // icon names, as the packaged notification icons are called
    std::string large_icon;
    std::chrono::system_clock::time_point fire_at;  // UTC; one in the past is shown at once
};

class notification_service : public engine::platform_service {
  public:
    // Registering a channel again with the same id replaces it.
    virtual void register_channel(const notification_channel& channel) = 0;
    // Never waits on the device: the notification is kept and shown at its time.
    virtual void send(const local_notification& notification) = 0;
    // Every notification, waiting or already shown.
    virtual void cancel_all() = 0;

    // What is scheduled and not cancelled, in the order sent (shown ones too, until cancelled).
    virtual std::vector<local_notification> scheduled() const = 0;
    virtual std::vector<notification_channel> channels() const = 0;
};

inline notification_service* notifications() {
    if (!engine::runtime::has_current()) return nullptr;
    return engine::runtime::current().services().get<notification_service>();
}

}  // namespace platform
