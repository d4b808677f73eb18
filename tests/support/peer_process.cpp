/*
 * Starts and stops child processes and opens loopback sockets for network tests. A test typically
 * asks for a free port, hands it to a peer_process in its arguments and then polls with
 * wait_for_port until the child listens. The silent listener needs no child: it holds its own
 * socket open.
 */
#include "support/peer_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace test_support {

namespace {
sockaddr_in loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    return addr;
}
}  // namespace

int free_loopback_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back. If bind fails,
    // the result is 0.
    sockaddr_in addr = loopback(0);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

bool wait_for_port(int port, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // A fresh socket is used for each attempt, since one whose connect failed can't be
        // portably reused.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = loopback(port);
        const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        if (up) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

peer_process::peer_process(const std::vector<std::string>& argv, const std::string& log_file) {
    pid_ = ::fork();
    // The parent returns here with the child's id, and so does a failed fork with -1, which stop()
    // ignores. Everything below runs in the child.
    if (pid_ != 0) return;
    const int out =
        ::open(log_file.empty() ? "/dev/null" : log_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer. It returns only on failure, and
    // the child then exits with 127.
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

peer_process::~peer_process() {
    stop();
}

bool peer_process::running() const {
    // WNOHANG makes waitpid return 0 at once while the child has not ended.
    return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0;
}

void peer_process::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // Allows about one second (50 waits of 20 ms) for a normal exit before SIGKILL, which can't be
    // ignored.
    for (int i = 0; i < 50; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

silent_listener::silent_listener() {
    // Close-on-exec keeps a program started later from inheriting the socket and holding the port
    // open.
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = loopback(0);
    // The kernel completes connections into the backlog without accept, so clients connect and
    // then wait for an answer.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 16) == 0) {
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
}

silent_listener::~silent_listener() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace test_support
