#include "services/ad_request.h"

void ad_request::answer() const {
    if (then && requester.alive()) then();
}

void ad_request_line::ask(engine::handle<engine::component> requester, std::function<void()> then) {
    handed_ = ad_request{requester, std::move(then)};
    request_.raise();
    // A gate takes the request during the raise; a request nobody took must not wait for ever.
    if (!handed_) return;
    const ad_request unserved = std::move(*handed_);
    handed_.reset();
    unserved.answer();
    answer_.raise();
}

ad_request ad_request_line::take() {
    if (!handed_) return {};
    ad_request taken = std::move(*handed_);
    handed_.reset();
    return taken;
}
