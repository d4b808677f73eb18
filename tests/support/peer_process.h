#pragma once
// A real peer for network tests: a child process (python3's web server, an SMTP server) on 127.0.0.1,
// started by the test, waited for with a bounded loop, and always stopped (terminated, then killed)
// when the test ends.
#include <string>
#include <vector>

namespace test_support {

// A free TCP port on 127.0.0.1 (bound and released; the peer takes it at once).
int free_loopback_port();
// True once something accepts connections on 127.0.0.1:port, within `seconds`.
bool wait_for_port(int port, double seconds);

class peer_process {
  public:
    // Runs `argv`; its standard output and error go to `log_file` (empty: /dev/null).
    explicit peer_process(const std::vector<std::string>& argv, const std::string& log_file = {});
    ~peer_process();
    peer_process(const peer_process&) = delete;
    peer_process& operator=(const peer_process&) = delete;

    bool running() const;
    void stop();

  private:
    int pid_ = -1;
};

// A socket on 127.0.0.1 that listens and never accepts nor answers: a server that hangs.
class silent_listener {
  public:
    silent_listener();
    ~silent_listener();
    silent_listener(const silent_listener&) = delete;
    silent_listener& operator=(const silent_listener&) = delete;
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace test_support
