#include "platform/desktop/store_review.h"

#include "platform/engine/web_page.h"

namespace platform {

void store_review::request_review_flow(request_done done) {
    answers_.push_back([this, done = std::move(done)] {
        if (store_page_.empty()) return done(review_error::no_store_page, {});
        if (!engine::is_openable_web_address(store_page_)) return done(review_error::invalid_request, {});
        done(review_error::none, review_info{store_page_});
    });
}

void store_review::launch_review_flow(const review_info& info, launch_done done) {
    answers_.push_back([this, info, done = std::move(done)] {
        // Only a flow this service requested is launched: never an address handed in from elsewhere.
        if (info.store_page.empty() || info.store_page != store_page_)
            return done(review_error::invalid_request);
        done(engine::open_web_page(info.store_page) ? review_error::none : review_error::invalid_request);
    });
}

void store_review::pump(double) {
    std::vector<std::function<void()>> now;
    now.swap(answers_);  // a step asked by an answer waits for the next pump
    for (auto& answer : now) answer();
}

}  // namespace platform
