#pragma once
// The target side of the bus. A callback bound to an event_subscriber (every component is one) is
// remembered by its target, so freeing the target takes all its callbacks off every slot, even the
// ones a hook forgot to unsubscribe; and a slot freed first (a service's own slots) lets its
// subscribers know. Main thread only, like the rest of the engine.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

template <typename... Args>
class Event;

class event_subscriber {
  public:
    event_subscriber() = default;
    event_subscriber(const event_subscriber&) = delete;
    event_subscriber& operator=(const event_subscriber&) = delete;
    ~event_subscriber() { drop_subscriptions(); }

    // Takes every callback of this target off every slot it is still on.
    void drop_subscriptions() {
        std::vector<subscription> all;
        all.swap(subscriptions_);
        std::vector<void*> done;
        for (const subscription& s : all) {
            if (std::find(done.begin(), done.end(), s.slot) != done.end()) continue;
            done.push_back(s.slot);
            s.drop(s.slot, this);  // removes all of ours there at once
        }
    }
    // Callbacks of this target that are on a slot now.
    std::size_t subscription_count() const { return subscriptions_.size(); }

  private:
    template <typename...>
    friend class Event;
    using drop_fn = void (*)(void* slot, event_subscriber* target);
    struct subscription {
        void* slot;
        drop_fn drop;
    };

    void remember(void* slot, drop_fn drop) { subscriptions_.push_back({slot, drop}); }
    void forget_one(void* slot) {
        auto found = std::find_if(subscriptions_.rbegin(), subscriptions_.rend(),
                                  [slot](const subscription& s) { return s.slot == slot; });
        if (found != subscriptions_.rend()) subscriptions_.erase(std::next(found).base());
    }
    void forget_slot(void* slot) {
        std::erase_if(subscriptions_, [slot](const subscription& s) { return s.slot == slot; });
    }

    std::vector<subscription> subscriptions_;
};

}  // namespace engine
