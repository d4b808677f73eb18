#pragma once
// Observer pattern for the interface controls: what a control tells its listeners (a click, a value
// changed, the end of an edit). A listener is a member function of a component or object, a callback
// bound to one, or a plain function. A listener bound to a target that has been freed is skipped and
// dropped, so a control never calls into a dead panel. Each call is guarded: a listener that throws is
// logged and the others still hear the emit.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/lifecycle.h"

namespace engine {

// Names one connection, for disconnect. 0 is no connection.
struct signal_connection {
    std::uint64_t id = 0;
    bool operator==(const signal_connection&) const = default;
};

template <typename... Args>
class signal {
  public:
    using function = std::function<void(Args...)>;

    // A member function of a component or object, as (target, method): equal pairs disconnect together.
    template <auto Method, typename T>
    signal_connection connect(T* target) {
        const handle<T> h(target);
        return add(h.id(), method_key<Method>(), [h](Args... args) {
            if (T* t = h.get()) (t->*Method)(args...);
        });
    }
    // A callback that lives as long as `owner` does.
    template <typename T>
    signal_connection connect(T& owner, function fn) {
        return add(handle<T>(owner).id(), nullptr, std::move(fn));
    }
    // A plain function; it is called until it is disconnected or the signal ends.
    signal_connection connect(function fn) { return add({}, nullptr, std::move(fn)); }

    void disconnect(signal_connection c) {
        std::erase_if(slots_, [&](const slot& s) { return s.id == c.id; });
    }
    // Removes the last connection of `Method` on `target`.
    template <auto Method, typename T>
    void disconnect(T* target) {
        const handle_id owner = handle<T>(target).id();
        const void* key = method_key<Method>();
        auto found = std::find_if(slots_.rbegin(), slots_.rend(),
                                  [&](const slot& s) { return s.owner == owner && s.method == key; });
        if (found != slots_.rend()) slots_.erase(std::next(found).base());
    }
    void disconnect_all() { slots_.clear(); }

    // Calls the listeners connected when the emit began, in the order they were connected; a listener
    // disconnected by an earlier one during the same emit is not called.
    void emit(Args... args) {
        if (slots_.empty()) return;
        std::vector<std::uint64_t> ids;
        ids.reserve(slots_.size());
        for (const slot& s : slots_) ids.push_back(s.id);
        for (std::uint64_t id : ids) {
            auto it = std::find_if(slots_.begin(), slots_.end(), [&](const slot& s) { return s.id == id; });
            if (it == slots_.end() || !it->alive()) continue;
            // A copy: the listener may disconnect itself or connect others while it runs.
            const function fn = it->fn;
            lifecycle::guarded("signal", [&] { fn(args...); });
        }
        std::erase_if(slots_, [](const slot& s) { return !s.alive(); });
    }

    // Live listeners.
    std::size_t count() const {
        return static_cast<std::size_t>(
            std::count_if(slots_.begin(), slots_.end(), [](const slot& s) { return s.alive(); }));
    }
    bool empty() const { return count() == 0; }

  private:
    struct slot {
        std::uint64_t id;
        handle_id owner;     // empty for a plain function
        const void* method;  // identifies the member function of a (target, method) listener
        function fn;
        bool alive() const { return owner.slot == 0 || handle_registry::resolve(owner) != nullptr; }
    };

    // One address per member function: the instantiated function's own.
    template <auto Method>
    static const void* method_key() {
        static const char key = 0;
        return &key;
    }

    signal_connection add(handle_id owner, const void* method, function fn) {
        slots_.push_back({++next_id_, owner, method, std::move(fn)});
        return {next_id_};
    }

    std::vector<slot> slots_;
    std::uint64_t next_id_ = 0;
};

}  // namespace engine
