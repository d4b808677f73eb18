#pragma once
// The run's web request service: a GET of an address that reports an error text, empty on success.
// Requests never block the frame; each has a timeout, and its answer comes on the main thread from
// the registry's pump. A game component asks through fetch_for, so the answer only reaches it while it
// lives.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/handle.h"
#include "platform/engine/platform_service.h"
#include "platform/engine/runtime.h"

namespace platform {

class web_request : public engine::platform_service {
  public:
    using request_id = std::uint64_t;  // 0 is "no request"
    using completion = std::function<void(const std::string& error)>;

    // `done` is called once, from pump, unless the request is cancelled first.
    virtual request_id get(const std::string& url, double timeout_seconds, completion done) = 0;
    virtual void cancel(request_id id) = 0;
    virtual std::size_t in_flight() const = 0;
};

inline web_request* web_service() {
    if (!engine::runtime::has_current()) return nullptr;
    return engine::runtime::current().services().get<web_request>();
}

// Fetches `url` for `owner`; `done(owner, error)` runs only if the owner still lives when the answer
// comes. Without a web service the fetch fails at once, in a later pump, as an unreachable address.
template <typename C>
web_request::request_id fetch_for(C& owner, const std::string& url, double timeout_seconds,
                                  std::function<void(C&, const std::string&)> done) {
    engine::runtime& rt = engine::runtime::current();
    engine::handle<C> to(owner);
    auto deliver = [&rt, to, done = std::move(done)](const std::string& error) {
        rt.services().post<C>(to, [done, error](C& c) { done(c, error); });
    };
    if (web_request* w = web_service()) return w->get(url, timeout_seconds, std::move(deliver));
    deliver("no web request service");
    return 0;
}

}  // namespace platform
