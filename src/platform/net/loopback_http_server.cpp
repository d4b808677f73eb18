/*
 * Answers HTTP requests on the loopback interface with one fixed reply per connection. set_online
 * opens or closes the listening socket, and listen_fd_ doubles as the online state. Each pump
 * accepts the waiting connections, then reads every client as far as its socket allows, keeping
 * partial requests in clients_ for the next pump. port_ outlives going offline, so the address can
 * stay the same.
 */
#include "platform/net/loopback_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/log.h"

namespace platform::net {

namespace {
constexpr char answer[] = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// A client that sends more than this without ending its headers is closed unanswered.
constexpr std::size_t request_limit = 8192;

void make_non_blocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}
}  // namespace

loopback_http_server::~loopback_http_server() {
    close_all();
}

// The port is 0 until the first successful set_online, so the address is usable only after that.
std::string loopback_http_server::address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

bool loopback_http_server::set_online(bool online) {
    if (online == this->online()) return true;
    if (!online) {
        close_all();
        return true;
    }
    return open_socket();
}

bool loopback_http_server::open_socket() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        engine::log::warning("loopback web server: no socket: " + std::string(std::strerror(errno)));
        return false;
    }
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The earlier port first, so the probe addresses stay the same; any free port otherwise.
    addr.sin_port = htons(static_cast<std::uint16_t>(port_));
    bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    // On the first start port_ is 0 and the system has already picked a port; only a remembered
    // port that is now taken needs this second try.
    if (!bound && port_ != 0) {
        addr.sin_port = 0;
        bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    if (!bound || ::listen(fd, 16) != 0) {
        engine::log::warning("loopback web server: cannot listen: " + std::string(std::strerror(errno)));
        ::close(fd);
        return false;
    }
    // Reads back the port really bound, since binding to 0 leaves the choice to the system.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Without this, accept4 in pump would block once no connection is waiting.
    make_non_blocking(fd);
    listen_fd_ = fd;
    return true;
}

void loopback_http_server::close_all() {
    for (client& c : clients_) ::close(c.fd);
    clients_.clear();
    if (listen_fd_ >= 0) ::close(listen_fd_);
    listen_fd_ = -1;
}

void loopback_http_server::pump(double) {
    if (listen_fd_ < 0) return;
    for (;;) {
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) break;
        clients_.push_back({fd, {}});
    }
    // The index moves on only when a client is kept, as erasing shifts the next one into the same
    // place.
    for (std::size_t i = 0; i < clients_.size();) {
        client& c = clients_[i];
        char buffer[2048];
        bool finished = false;
        for (;;) {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                c.request.append(buffer, static_cast<std::size_t>(n));
                if (c.request.size() > request_limit) finished = true;
                continue;
            }
            // Zero means the peer has closed its side. EAGAIN only means nothing more for now, so
            // the client stays.
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) finished = true;
            break;
        }
        // A blank line ends the headers. It is searched in the gathered text, so it may arrive
        // split over several pumps, and a peer that has finished sending still gets its answer.
        const bool complete = c.request.find("\r\n\r\n") != std::string::npos;
        // The size leaves out the terminating zero; MSG_NOSIGNAL keeps a vanished peer from ending
        // the process with SIGPIPE.
        if (complete) ::send(c.fd, answer, sizeof answer - 1, MSG_NOSIGNAL);
        if (complete || finished) {
            ::close(c.fd);
            clients_.erase(clients_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace platform::net
