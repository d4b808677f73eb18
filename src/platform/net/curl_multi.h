#pragma once
// One libcurl multi handle, driven from the game loop: transfers progress in step(), which never
// waits (curl_multi_perform does what the sockets allow now and returns). A finished transfer's
// callback runs inside step(), on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

typedef void CURL;   // NOLINT: curl's own opaque types, so this header needs no curl include
typedef void CURLM;  // NOLINT

namespace platform::net {

class curl_multi {
  public:
    // error: empty on success, else curl's description (or "HTTP <code>" for a web error status).
    using finished = std::function<void(CURL* easy, const std::string& error)>;

    curl_multi();
    ~curl_multi();
    curl_multi(const curl_multi&) = delete;
    curl_multi& operator=(const curl_multi&) = delete;

    // Takes ownership of a configured easy handle; answers its id (never 0), or 0 when curl refused it.
    std::uint64_t add(CURL* easy, finished done);
    // Drops a transfer without calling its callback.
    void remove(std::uint64_t id);
    void step();
    std::size_t running() const { return transfers_.size(); }

  private:
    struct transfer {
        CURL* easy;
        finished done;
    };
    CURLM* multi_ = nullptr;
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, transfer> transfers_;
};

}  // namespace platform::net
