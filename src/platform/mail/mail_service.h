#pragma once
// The run's mail client: one message to one recipient through the relay of the installation. Sending
// never blocks the frame; the answer (an error text, empty once the relay accepted the mail) comes on
// the main thread from the registry's pump. A game component sends through send_for, so the answer
// only reaches it while it lives.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/handle.h"
#include "platform/engine/platform_service.h"
#include "platform/engine/runtime.h"

namespace platform {

struct mail_message {
    std::string from;      // the account's address: envelope sender and From
    std::string to;        // the one recipient
    std::string reply_to;  // optional: where an answer goes
    std::string subject;   // UTF-8, one line
    std::string body;      // UTF-8
};

class mail_service : public engine::platform_service {
  public:
    using completion = std::function<void(const std::string& error)>;

    // `done` is called once, from pump (or at once, for a message refused before sending).
    virtual void send(const mail_message& message, completion done) = 0;
    virtual std::size_t in_flight() const = 0;
};

inline mail_service* mail() {
    if (!engine::runtime::has_current()) return nullptr;
    return engine::runtime::current().services().get<mail_service>();
}

// Sends for `owner`; `done(owner, error)` runs only if the owner still lives when the answer comes.
template <typename C>
void send_for(C& owner, const mail_message& message, std::function<void(C&, const std::string&)> done) {
    engine::runtime& rt = engine::runtime::current();
    engine::handle<C> to(owner);
    auto deliver = [&rt, to, done = std::move(done)](const std::string& error) {
        rt.services().post<C>(to, [done, error](C& c) { done(c, error); });
    };
    if (mail_service* m = mail()) return m->send(message, std::move(deliver));
    deliver("no mail service");
}

}  // namespace platform
