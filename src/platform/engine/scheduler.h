#pragma once
// Named delayed calls and routines of components, run on game time (time scale 0 freezes them).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace engine {

class scheduler {
  public:
    void add_call(const component* owner, const std::string& name, float delay, std::function<void()> action);
    void cancel_call(const component* owner, const std::string& name);
    bool has_call(const component* owner, const std::string& name) const;

    void add_routine(const component* owner, const std::string& name, float first_wait, routine_step step);
    void stop_routine(const component* owner, const std::string& name);
    bool has_routine(const component* owner, const std::string& name) const;

    void stop_routines_of(const component* owner);
    void cancel_all_of(const component* owner);

    // Advances every entry by dt seconds of game time and runs those that are due.
    // Entries added while ticking wait for the next tick.
    void tick(double dt);
    std::size_t size() const;

  private:
    struct entry {
        handle<const component> owner;  // an entry whose component is gone never runs
        std::string name;
        double remaining;
        bool is_routine;
        std::function<void()> action;
        routine_step step;
        bool alive = true;
    };
    // An entry from the spares when there is one: a game that invokes the same call every launch
    // (a pooled item's break, its arming) allocates nothing once it has run.
    std::unique_ptr<entry> make_entry(const component* owner, const std::string& name, double delay,
                                      bool is_routine);
    void schedule(std::unique_ptr<entry> e);
    template <typename F>
    void each_alive(const component* owner, const std::string* name, bool routine, F&& f) const;

    std::vector<std::unique_ptr<entry>> entries_;
    std::vector<std::unique_ptr<entry>> incoming_;
    std::vector<std::unique_ptr<entry>> spare_;  // ended entries, kept for reuse
    bool ticking_ = false;
};

}  // namespace engine
