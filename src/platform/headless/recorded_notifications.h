#pragma once
// The notification service of a run without a desktop (headless runs and tests): it shows nothing and
// keeps what the game scheduled, so `dump notifications` and the tests can read it.
#include <vector>

#include "platform/notifications/notification_service.h"

namespace platform {

class recorded_notifications final : public notification_service {
  public:
    void register_channel(const notification_channel& channel) override;
    void send(const local_notification& notification) override { scheduled_.push_back(notification); }
    void cancel_all() override { scheduled_.clear(); }

    std::vector<local_notification> scheduled() const override { return scheduled_; }
    std::vector<notification_channel> channels() const override { return channels_; }
    // How many times a channel was registered, the same one again included.
    int registrations() const { return registrations_; }

  private:
    std::vector<notification_channel> channels_;
    std::vector<local_notification> scheduled_;
    int registrations_ = 0;
};

}  // namespace platform
