#pragma once
// The review flow of headless and scripted runs: nothing to show, so a launch is only logged ("Review
// flow launched") and counted. Either step can be told to fail (the script's `review` line), with
// internal_error, to try the game's handling of a failing service. Both steps answer in the next pump.
#include <functional>
#include <vector>

#include "platform/review/review_service.h"

namespace platform {

class headless_review final : public review_service {
  public:
    enum class step { request, launch };

    void set_failing(step s, bool failing);
    int launches() const { return launches_; }

    void request_review_flow(request_done done) override;
    void launch_review_flow(const review_info& info, launch_done done) override;
    void pump(double) override;

  private:
    bool request_fails_ = false;
    bool launch_fails_ = false;
    int launches_ = 0;
    std::vector<std::function<void()>> answers_;  // the steps asked since the last pump
};

}  // namespace platform
