/*
 * Subscribes to an event slot on construction and unsubscribes on destruction. The slot is held by
 * reference and must outlive the counter.
 */
#pragma once
// Counts the raises of one bus slot while alive.
#include "platform/engine/event.h"

namespace test_support {

template <typename... Args>
class raise_counter {
  public:
    explicit raise_counter(engine::Event<Args...>& slot) : slot_(slot) {
        slot_.template subscribe<&raise_counter::heard>(this);
    }
    ~raise_counter() { slot_.template unsubscribe<&raise_counter::heard>(this); }
    // The subscription is tied to this object's address, which a copy would not have.
    raise_counter(const raise_counter&) = delete;
    raise_counter& operator=(const raise_counter&) = delete;
    int count = 0;

  private:
    void heard(Args...) { ++count; }
    engine::Event<Args...>& slot_;
};

}  // namespace test_support
