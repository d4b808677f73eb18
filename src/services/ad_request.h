#pragma once
// Asking an interstitial gate (ADS_Game, ADS_LvUp) and getting exactly one answer. A requester hands
// its continuation over with the request (ad_request_line::ask); the gate keeps its requests in a line
// and answers each once, in the order they were asked, and only after the ad shown in front of it (if
// any) has closed. Every answer also raises the gate's answer event once, for the bus's listeners
// (Music_manager's level-up sound, a hero panel that listens while visible).
//
// The older protocol still works: a requester that subscribes to the answer event and raises the
// request event gets a request of its own in the line. But a raise reaches every subscriber, so such a
// requester hears the first answer raised after it subscribed, which may belong to a request ahead of
// it; a requester that must have its own answer asks through the line. Nobody should do both.
#include <functional>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/handle.h"

struct ad_request {
    engine::handle<engine::component> requester;  // empty for a request raised on the bus alone
    std::function<void()> then;                   // the requester's continuation

    // Runs the continuation, unless its requester is gone by now.
    void answer() const;
};

class ad_request_line {
  public:
    ad_request_line(engine::Event<>& request, engine::Event<>& answer) : request_(request), answer_(answer) {}

    // `Method` of `requester` runs once, when this request's turn has come. When no gate serves the
    // request here (none in this scene, or it is hidden), the answer comes at once, as when no ad is
    // ready.
    template <auto Method, typename T>
    void ask(T* requester) {
        ask(engine::handle<engine::component>(requester), [requester] { (requester->*Method)(); });
    }
    void ask(engine::handle<engine::component> requester, std::function<void()> then);

    // The gate, hearing the request event: the request just raised, with what its requester handed
    // over, or a bare one for a raise on the bus alone.
    ad_request take();

  private:
    engine::Event<>& request_;
    engine::Event<>& answer_;
    std::optional<ad_request> handed_;
};
