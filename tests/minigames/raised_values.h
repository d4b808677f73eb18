#pragma once
// Keeps the payloads a bus slot was raised with, in order, while it lives.
#include <vector>

#include "platform/engine/event.h"

namespace minigame_test {

template <typename T>
class raised_values {
  public:
    explicit raised_values(engine::Event<T>& slot) : slot_(slot) {
        slot_.template subscribe<&raised_values::heard>(this);
    }
    ~raised_values() { slot_.template unsubscribe<&raised_values::heard>(this); }
    raised_values(const raised_values&) = delete;
    raised_values& operator=(const raised_values&) = delete;
    std::vector<T> values;

  private:
    void heard(T v) { values.push_back(v); }
    engine::Event<T>& slot_;
};

}  // namespace minigame_test
