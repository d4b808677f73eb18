#pragma once
// Observer pattern: a typed list of callbacks. A callback is (target, member function); two are equal
// when both are equal, so a component can remove exactly what it added.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
  public:
    using thunk_type = void (*)(void*, Args...);

    struct callback {
        void* target = nullptr;
        thunk_type thunk = nullptr;
        bool operator==(const callback&) const = default;
        void operator()(Args... args) const { thunk(target, args...); }
    };

    // Makes the callback for `Method` on `target`; the thunk's address identifies the method.
    template <auto Method, typename T>
    static callback bind(T* target) {
        return callback{static_cast<void*>(target),
                        [](void* self, Args... args) { (static_cast<T*>(self)->*Method)(args...); }};
    }
    // A free function as a callback (the target stays null).
    template <void (*Function)(Args...)>
    static callback bind() {
        return callback{nullptr, [](void*, Args... args) { Function(args...); }};
    }

    void subscribe(const callback& cb) { list_.push_back(cb); }
    template <auto Method, typename T>
    void subscribe(T* target) {
        subscribe(bind<Method>(target));
    }

    // Removes the last equal callback, if any.
    void unsubscribe(const callback& cb) {
        auto found = std::find(list_.rbegin(), list_.rend(), cb);
        if (found != list_.rend()) list_.erase(std::next(found).base());
    }
    template <auto Method, typename T>
    void unsubscribe(T* target) {
        unsubscribe(bind<Method>(target));
    }

    // Calls the list as it stood when the raise began; changes made by handlers apply from the next raise.
    void raise(Args... args) {
        if (list_.empty()) return;
        const std::vector<callback> snapshot = list_;
        for (const callback& cb : snapshot) cb(args...);
    }

    std::size_t count() const { return list_.size(); }
    bool empty() const { return list_.empty(); }

  private:
    std::vector<callback> list_;
};

}  // namespace engine
