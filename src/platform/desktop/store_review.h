#pragma once
// The desktop's review flow: the game's store page, opened in the browser. The request checks the
// store page setting; the launch opens it through engine::open_web_page, the same guarded opener the
// privacy link uses, so only an http or https address ever reaches the browser launcher. Both steps
// answer in the next pump.
#include <functional>
#include <string>
#include <vector>

#include "platform/review/review_service.h"

namespace platform {

class store_review final : public review_service {
  public:
    explicit store_review(std::string store_page) : store_page_(std::move(store_page)) {}

    void request_review_flow(request_done done) override;
    void launch_review_flow(const review_info& info, launch_done done) override;
    void pump(double) override;

  private:
    std::string store_page_;
    std::vector<std::function<void()>> answers_;  // the steps asked since the last pump
};

}  // namespace platform
