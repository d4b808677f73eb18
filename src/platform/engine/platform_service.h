#pragma once
// The base of every platform service the runtime's registry holds (ads today; web requests, mail,
// analytics, notifications, review as they come). A service that works on its own (a load delay, a
// polled transfer, a countdown) does its work in pump, once a frame on the main thread, on real time:
// a full-screen ad stops the game's time, never the services'.
namespace engine {

class platform_service {
  public:
    platform_service() = default;
    platform_service(const platform_service&) = delete;
    platform_service& operator=(const platform_service&) = delete;
    virtual ~platform_service() = default;

    virtual void pump(double /*real_seconds*/) {}
};

}  // namespace engine
