#pragma once
// A tiny web server on 127.0.0.1 for scripted runs: the probe addresses point at it, so `net online`
// and `net offline` make the game's real requests succeed or fail. Online it answers every request
// with 204; offline its socket is closed and a connection is refused. Pumped by the registry, never
// blocking: it accepts, reads and answers only what the sockets allow at once.
#include <string>
#include <vector>

#include "platform/engine/platform_service.h"

namespace platform::net {

class loopback_http_server final : public engine::platform_service {
  public:
    loopback_http_server() = default;
    ~loopback_http_server() override;

    // Answers false (and logs why) when no socket could be opened.
    bool set_online(bool online);
    bool online() const { return listen_fd_ >= 0; }
    // "http://127.0.0.1:PORT/", the same port across offline and online when it is free.
    std::string address() const;
    void pump(double) override;

  private:
    struct client {
        int fd;
        std::string request;
    };
    bool open_socket();
    void close_all();

    int listen_fd_ = -1;
    int port_ = 0;
    std::vector<client> clients_;
};

}  // namespace platform::net
