#pragma once
// Reminders of the two real-time timers while the player is away: when the game leaves the screen
// with the ad prizes' cycle running or the shop's free offer taken, one local notification each is
// scheduled for the moment that timer runs out; coming back cancels them all. Leaving during the
// start-up or for a full-screen ad schedules nothing. Lives on the kept holder for the whole run.
#include <chrono>

#include "platform/engine/component.h"

class Push_Notifications : public engine::component {
  public:
    static constexpr const char* channel_id = "channel_id";
    static constexpr const char* small_icon = "icon_0";
    static constexpr const char* large_icon = "icon_1";

    void on_created() override;
    void on_application_pause(bool paused) override;
    // Closing the game leaves it as sending it to the background does, unless it is already away.
    void on_application_quit() override;

    void Schedule();
    void Cancel_all();

  private:
    bool away_ = false;  // paused and not yet resumed: what leaving schedules is scheduled already
    // Notification n (0 the ad prizes, 1 the free offer) for now plus `left`.
    static void Send(int n, std::chrono::microseconds left);
};
