#pragma once
// Component pattern: one class per behaviour of a game object. The engine calls the hooks below;
// exceptions thrown from a hook are caught at the engine boundary and logged.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/event_subscriber.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace engine {

class game_object;
class picture_collector;

namespace detail {
template <typename M>
struct member_of;
template <typename C, typename R, typename... A>
struct member_of<R (C::*)(A...)> {
    using type = C;
};
}  // namespace detail

// A routine acts, then answers how many seconds of game time to wait before acting again,
// or nothing to end.
using routine_step = std::function<std::optional<float>()>;

// A component is an event_subscriber: when it is freed, every bus callback it still has is dropped,
// whether it came from listen_while_visible or from a subscribe of its own.
class component : public tracked, public event_subscriber {
  public:
    component() = default;
    component(const component&) = delete;
    component& operator=(const component&) = delete;
    virtual ~component();

    game_object& object() const { return *object_; }
    bool visible() const { return visible_; }

    // Lifecycle hooks, in the order the engine calls them.
    virtual void on_created() {}
    virtual void on_visible() {}
    virtual void on_start() {}
    virtual void update() {}
    virtual void fixed_update() {}
    virtual void on_hidden() {}
    virtual void on_destroyed() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_quit() {}
    // The device's back key, offered from the top of the drawing order down (the reverse of the tree)
    // until a component answers that it took it: a question drawn over the menu closes, and the menu
    // under it stays where it is.
    virtual bool on_back_key() { return false; }

    // The pictures it draws as it stands now (an image its picture, or its button's look), so that
    // what is shown is decoded ahead, window or not (shown_pictures.h).
    virtual void collect_shown_pictures(picture_collector& /*out*/) const {}

    // Pointer on this component's object.
    virtual void on_pointer_down() {}
    virtual void on_pointer_up() {}
    virtual void on_pointer_click() {}
    virtual void on_pointer_exit() {}
    virtual void on_pointer_drag(vec2 /*delta*/) {}

    // 2D physics: the other object tells its tag.
    virtual void on_trigger_enter(game_object& /*other*/) {}
    virtual void on_trigger_exit(game_object& /*other*/) {}
    virtual void on_contact_enter(game_object& /*other*/) {}
    virtual void on_contact_exit(game_object& /*other*/) {}

    // Delayed calls by name, on game time. They survive hiding and end with the component.
    void invoke(const std::string& name, float delay, std::function<void()> action);
    void cancel_invoke(const std::string& name);
    bool is_invoking(const std::string& name) const;

    // Routines by name, on game time. A routine stops when its object is hidden.
    // The first step runs at once when first_wait is 0 or less.
    void start_routine(const std::string& name, float first_wait, routine_step step);
    void stop_routine(const std::string& name);
    bool is_routine_running(const std::string& name) const;

    // Subscribes a member of this component while it is visible: added when it becomes visible,
    // exactly the same callback removed when it is hidden or destroyed.
    template <auto Method, typename... Args>
    void listen_while_visible(Event<Args...>& event) {
        using owner = typename detail::member_of<decltype(Method)>::type;
        const auto cb = Event<Args...>::template bind<Method>(static_cast<owner*>(this));
        visible_bindings_.push_back(
            {[&event, cb] { event.subscribe(cb); }, [&event, cb] { event.unsubscribe(cb); }});
        if (visible_) visible_bindings_.back().subscribe();
    }

  private:
    friend class game_object;
    friend class lifecycle;
    friend class runtime;

    struct binding {
        std::function<void()> subscribe;
        std::function<void()> unsubscribe;
    };

    game_object* object_ = nullptr;
    bool created_ = false;
    bool started_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    std::vector<binding> visible_bindings_;
};

}  // namespace engine
