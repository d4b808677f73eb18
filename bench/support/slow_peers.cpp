/*
 * Loopback TCP servers that are slow to answer or never do. One thread accepts connections and
 * gives each a thread of its own, which runs the serve function passed to start. The stopping_
 * flag is what ends them: the waiting loops look at it between short waits, so that stop can join
 * the threads.
 */
#include "support/slow_peers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace bench {

loopback_listener::loopback_listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port was left at 0, so the system picks a free one and getsockname reads it back.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    port_ = ntohs(a.sin_port);
}

loopback_listener::~loopback_listener() {
    stop();
}

// The accepting thread is joined first, so no client can be added after the list is taken.
// Descriptors are closed only once their threads are done, as a closed number could be reused
// under a running one. A second call finds nothing left to do.
void loopback_listener::stop() {
    stopping_ = true;
    if (accepter_.joinable()) accepter_.join();
    std::vector<std::thread> clients;
    {
        std::lock_guard<std::mutex> lock(clients_mutex_);
        clients.swap(clients_);
    }
    for (std::thread& t : clients) t.join();
    for (int fd : client_fds_) ::close(fd);
    client_fds_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void loopback_listener::nap(double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Sleeps in 20 ms slices, so a long nap ends soon after stopping_ is set.
    while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The next connection, or -1 once the listener is going; looks every 50 ms.
int loopback_listener::next_client() {
    while (!stopping_ && fd_ >= 0) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client >= 0) return client;
        }
    }
    return -1;
}

void loopback_listener::start(std::function<void(int client)> serve) {
    accepter_ = std::thread([this, serve] {
        for (int client; (client = next_client()) >= 0;) {
            std::lock_guard<std::mutex> lock(clients_mutex_);
            client_fds_.push_back(client);
            // Each thread holds its own copy of `serve`, which outlives the call to start.
            clients_.emplace_back([serve, client] { serve(client); });
        }
    });
}

namespace {
// MSG_NOSIGNAL turns a write to a vanished peer into an error, dropped here, instead of a signal
// that would end the process.
void say(int fd, const std::string& line) {
    (void)!::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
}
// Reads one line (or what comes within a second); false when the peer went.
bool hear(int fd) {
    char c = 0;
    // Just the empty polls count towards the second: 20 of them, 50 ms each, end the wait.
    for (int waited = 0; waited < 1000;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) {
            waited += 50;
            continue;
        }
        if (::recv(fd, &c, 1, 0) <= 0) return false;
        if (c == '\n') return true;
    }
    // A silent peer still counts as there, so the caller goes on.
    return true;
}
}  // namespace

slow_smtp_relay::slow_smtp_relay(double greeting_delay) : greeting_delay_(greeting_delay) {
    if (up()) start([this](int client) { serve(client); });
}

void slow_smtp_relay::serve(int client) {
    nap(greeting_delay_);
    if (stopping()) return;
    say(client, "220 zelk-bench ESMTP\r\n");
    if (hear(client)) say(client, "250 zelk-bench\r\n");
    // A further line is awaited but gets no reply. The descriptor stays open after the shutdown,
    // for stop to close.
    hear(client);
    ::shutdown(client, SHUT_RDWR);
}

hanging_web_server::hanging_web_server() {
    if (up()) start([this](int client) { serve(client); });
}

void hanging_web_server::serve(int client) {
    char buffer[512];
    while (!stopping()) {
        pollfd p{client, POLLIN, 0};
        // Whatever arrives is read and dropped; the loop ends early when the peer closes or the
        // read fails.
        if (::poll(&p, 1, 50) > 0 && ::recv(client, buffer, sizeof buffer, 0) <= 0) return;
    }
}

}  // namespace bench
