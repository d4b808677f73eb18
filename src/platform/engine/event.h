#pragma once
// Observer pattern: a typed list of callbacks. A callback is (target, member function); two are equal
// when both are equal, so a component can remove exactly what it added. A target that is an
// event_subscriber (every component) is told of its callbacks, so its destructor can drop them.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/engine/event_subscriber.h"

namespace engine {

template <typename... Args>
class Event {
  public:
    using thunk_type = void (*)(void*, Args...);

    struct callback {
        void* target = nullptr;
        thunk_type thunk = nullptr;
        event_subscriber* owner = nullptr;  // the target again, when it keeps track; not part of equality
        bool operator==(const callback& other) const {
            return target == other.target && thunk == other.thunk;
        }
        void operator()(Args... args) const { thunk(target, args...); }
    };

    Event() = default;
    Event(const Event&) = delete;  // the subscribers remember the slot by its address
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (const callback& cb : list_)
            if (cb.owner) cb.owner->forget_slot(this);
    }

    // Makes the callback for `Method` on `target`; the thunk's address identifies the method.
    template <auto Method, typename T>
    static callback bind(T* target) {
        event_subscriber* owner = nullptr;
        if constexpr (std::is_base_of_v<event_subscriber, T>) owner = target;
        return callback{static_cast<void*>(target),
                        [](void* self, Args... args) { (static_cast<T*>(self)->*Method)(args...); }, owner};
    }
    // A free function as a callback (the target stays null).
    template <void (*Function)(Args...)>
    static callback bind() {
        return callback{nullptr, [](void*, Args... args) { Function(args...); }};
    }

    void subscribe(const callback& cb) {
        list_.push_back(cb);
        if (cb.owner) cb.owner->remember(this, &Event::drop_target);
    }
    template <auto Method, typename T>
    void subscribe(T* target) {
        subscribe(bind<Method>(target));
    }

    // Removes the last equal callback, if any.
    void unsubscribe(const callback& cb) {
        auto found = std::find(list_.rbegin(), list_.rend(), cb);
        if (found == list_.rend()) return;
        event_subscriber* owner = found->owner;
        list_.erase(std::next(found).base());
        if (owner) owner->forget_one(this);
    }
    template <auto Method, typename T>
    void unsubscribe(T* target) {
        unsubscribe(bind<Method>(target));
    }

    // Calls the list as it stood when the raise began; changes made by handlers apply from the next
    // raise. The one exception: a target freed during the raise is not called any more.
    void raise(Args... args) {
        if (list_.empty()) return;
        // The outermost raise copies into room the event keeps, so a raise allocates nothing once
        // its list has been this long; a raise from inside a handler takes a copy of its own.
        std::vector<callback> nested;
        std::vector<callback>& snapshot = raising_ == 0 ? snapshot_ : nested;
        snapshot.assign(list_.begin(), list_.end());
        const raising scope(*this);
        for (const callback& cb : snapshot)
            if (!cb.owner || !was_dropped(cb.owner)) cb(args...);
    }

    std::size_t count() const { return list_.size(); }
    bool empty() const { return list_.empty(); }

  private:
    // Keeps the targets freed during a raise until the outermost raise ends.
    struct raising {
        explicit raising(Event& e) : event(e) { ++event.raising_; }
        ~raising() {
            if (--event.raising_ == 0) event.dropped_.clear();
        }
        raising(const raising&) = delete;
        raising& operator=(const raising&) = delete;
        Event& event;
    };

    static void drop_target(void* slot, event_subscriber* target) {
        auto& self = *static_cast<Event*>(slot);
        std::erase_if(self.list_, [target](const callback& cb) { return cb.owner == target; });
        if (self.raising_ > 0) self.dropped_.push_back(target);
    }
    bool was_dropped(const event_subscriber* target) const {
        return !dropped_.empty() && std::find(dropped_.begin(), dropped_.end(), target) != dropped_.end();
    }

    std::vector<callback> list_;
    std::vector<callback> snapshot_;  // the outermost raise's copy of list_
    std::vector<const event_subscriber*> dropped_;
    int raising_ = 0;
};

}  // namespace engine
