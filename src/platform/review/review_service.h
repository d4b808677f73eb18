#pragma once
// The run's in-app review service: a review flow in two steps, request and launch. Each step answers
// later, on the main thread from the registry's pump, never inside the call, so the game never waits
// on it. The request yields what the launch needs, or an error; the launch yields nothing or an error.
// The game never learns whether the player left a review.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/handle.h"
#include "platform/engine/platform_service.h"
#include "platform/engine/runtime.h"

namespace platform {

enum class review_error {
    none,
    unavailable,      // no review service in this build
    no_store_page,    // the store page setting is empty
    invalid_request,  // an address that may not be opened, or a launch without a requested flow
    internal_error,   // the service itself failed (the headless one when told to)
};

inline std::string_view review_error_name(review_error e) {
    switch (e) {
        case review_error::none:
            return "none";
        case review_error::unavailable:
            return "unavailable";
        case review_error::no_store_page:
            return "no_store_page";
        case review_error::invalid_request:
            return "invalid_request";
        case review_error::internal_error:
            return "internal_error";
    }
    return "internal_error";
}

// What a requested flow hands to its launch.
struct review_info {
    std::string store_page;
};

class review_service : public engine::platform_service {
  public:
    using request_done = std::function<void(review_error, const review_info&)>;
    using launch_done = std::function<void(review_error)>;

    // Each `done` is called once, from a later pump.
    virtual void request_review_flow(request_done done) = 0;
    virtual void launch_review_flow(const review_info& info, launch_done done) = 0;
};

inline review_service* review() {
    if (!engine::runtime::has_current()) return nullptr;
    return engine::runtime::current().services().get<review_service>();
}

// The two steps for `owner`: `done` runs only if the owner still lives when the answer comes. Without
// a review service the step fails as unavailable, in a later pump.
template <typename C>
void request_review_for(C& owner, std::function<void(C&, review_error, const review_info&)> done) {
    engine::runtime& rt = engine::runtime::current();
    engine::handle<C> to(owner);
    auto deliver = [&rt, to, done = std::move(done)](review_error e, const review_info& info) {
        rt.services().post<C>(to, [done, e, info](C& c) { done(c, e, info); });
    };
    if (review_service* r = review()) return r->request_review_flow(std::move(deliver));
    deliver(review_error::unavailable, {});
}

template <typename C>
void launch_review_for(C& owner, const review_info& info, std::function<void(C&, review_error)> done) {
    engine::runtime& rt = engine::runtime::current();
    engine::handle<C> to(owner);
    auto deliver = [&rt, to, done = std::move(done)](review_error e) {
        rt.services().post<C>(to, [done, e](C& c) { done(c, e); });
    };
    if (review_service* r = review()) return r->launch_review_flow(info, std::move(deliver));
    deliver(review_error::unavailable);
}

}  // namespace platform
