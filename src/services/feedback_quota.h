#pragma once
// How often the player may mail feedback, kept for the whole run in the runtime's registry: the
// feedback panel is built anew with the menu after every mini-game, so fields of its own would forget
// a mail just sent, or still on its way, and let the next one through at once.
#include <memory>

#include "platform/engine/platform_service.h"
#include "platform/engine/runtime.h"

class feedback_quota : public engine::platform_service {
  public:
    struct state {
        bool in_flight = false;
        bool sent_once = false;
        double last_sent = 0;  // real time of the last mail the relay accepted
    };

    // The run's quota, installed on first use.
    static std::shared_ptr<state> of(engine::runtime& rt) {
        feedback_quota* q = rt.services().get<feedback_quota>();
        if (!q) q = &rt.services().install(std::make_unique<feedback_quota>());
        return q->line_;
    }

  private:
    // Shared with the mail's completion, which may come after the panel and outlive nothing else.
    std::shared_ptr<state> line_ = std::make_shared<state>();
};
