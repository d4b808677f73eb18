/*
 * Answers both steps of the review flow from a queue: each call stores a closure, and pump() runs
 * those stored so far, so no callback fires inside the call that asked. The failure flags are read
 * when the answer runs, so set_failing still affects a step already waiting.
 */
#include "platform/headless/headless_review.h"

#include "platform/engine/log.h"

namespace platform {

namespace {
constexpr const char* headless_page = "headless";
}

void headless_review::set_failing(step s, bool failing) {
    (s == step::request ? request_fails_ : launch_fails_) = failing;
}

void headless_review::request_review_flow(request_done done) {
    answers_.push_back([this, done = std::move(done)] {
        if (request_fails_) return done(review_error::internal_error, {});
        done(review_error::none, review_info{headless_page});
    });
}

void headless_review::launch_review_flow(const review_info& info, launch_done done) {
    answers_.push_back([this, info, done = std::move(done)] {
        // Only an info carrying the page name given out by the request step is accepted; this is
        // tested before the failure flag.
        if (info.store_page != headless_page) return done(review_error::invalid_request);
        if (launch_fails_) return done(review_error::internal_error);
        ++launches_;
        engine::log::info("Review flow launched");
        done(review_error::none);
    });
}

void headless_review::pump(double) {
    std::vector<std::function<void()>> now;
    now.swap(answers_);  // a step asked by an answer waits for the next pump
    for (auto& answer : now) answer();
}

}  // namespace platform
