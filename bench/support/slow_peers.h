#pragma once
// Peers on 127.0.0.1 that keep the game's network work pending: an SMTP relay that takes its time
// before its greeting, and a web server that takes requests and never answers. Each serves on its
// own threads until it goes.
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bench {

class loopback_listener {
  public:
    loopback_listener();
    ~loopback_listener();
    loopback_listener(const loopback_listener&) = delete;
    loopback_listener& operator=(const loopback_listener&) = delete;

    int port() const { return port_; }
    bool up() const { return fd_ >= 0; }

  protected:
    // Runs `serve(client)` on a thread of its own for every connection, until the listener goes.
    void start(std::function<void(int client)> serve);
    bool stopping() const { return stopping_; }
    // Waits up to `seconds`, less if the listener is going.
    void nap(double seconds) const;
    void stop();

  private:
    int next_client();

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread accepter_;
    std::mutex clients_mutex_;
    std::vector<std::thread> clients_;
    std::vector<int> client_fds_;
};

// Accepts, waits `greeting_delay` seconds, greets, answers EHLO without STARTTLS and hangs up: the
// game's mail, which asks for TLS, gives up there.
class slow_smtp_relay : public loopback_listener {
  public:
    explicit slow_smtp_relay(double greeting_delay);
    ~slow_smtp_relay() { stop(); }

  private:
    void serve(int client);
    double greeting_delay_;
};

// Accepts every connection, reads what comes and never answers.
class hanging_web_server : public loopback_listener {
  public:
    hanging_web_server();
    ~hanging_web_server() { stop(); }

  private:
    void serve(int client);
};

}  // namespace bench
