#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/lifecycle.h"

namespace engine {

namespace {
constexpr double due_epsilon = 1e-7;  // float delays added up in frames must not miss by a hair
}

template <typename F>
void scheduler::each_alive(const component* owner, const std::string* name, bool routine, F&& f) const {
    // By id, not by resolving: a component cancels its entries from its destructor, once retired.
    const handle_id id = owner ? owner->id() : handle_id{};
    for (const auto* list : {&entries_, &incoming_})
        for (const auto& e : *list)
            if (e->alive && e->owner.id() == id && e->is_routine == routine && (!name || e->name == *name))
                f(*e);
}

void scheduler::schedule(std::unique_ptr<entry> e) {
    (ticking_ ? incoming_ : entries_).push_back(std::move(e));
}

void scheduler::add_call(const component* owner, const std::string& name, float delay,
                         std::function<void()> action) {
    schedule(std::make_unique<entry>(entry{owner, name, delay, false, std::move(action), {}}));
}

void scheduler::cancel_call(const component* owner, const std::string& name) {
    each_alive(owner, &name, false, [](entry& e) { e.alive = false; });
}

bool scheduler::has_call(const component* owner, const std::string& name) const {
    bool found = false;
    each_alive(owner, &name, false, [&](const entry&) { found = true; });
    return found;
}

void scheduler::add_routine(const component* owner, const std::string& name, float first_wait,
                            routine_step step) {
    if (first_wait <= 0) {
        std::optional<float> next;
        lifecycle::guarded("routine " + name, [&] { next = step(); });
        if (!next) return;
        first_wait = *next;
    }
    schedule(std::make_unique<entry>(entry{owner, name, first_wait, true, {}, std::move(step)}));
}

void scheduler::stop_routine(const component* owner, const std::string& name) {
    each_alive(owner, &name, true, [](entry& e) { e.alive = false; });
}

bool scheduler::has_routine(const component* owner, const std::string& name) const {
    bool found = false;
    each_alive(owner, &name, true, [&](const entry&) { found = true; });
    return found;
}

void scheduler::stop_routines_of(const component* owner) {
    each_alive(owner, nullptr, true, [](entry& e) { e.alive = false; });
}

void scheduler::cancel_all_of(const component* owner) {
    each_alive(owner, nullptr, true, [](entry& e) { e.alive = false; });
    each_alive(owner, nullptr, false, [](entry& e) { e.alive = false; });
}

void scheduler::tick(double dt) {
    ticking_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entry& e = *entries_[i];
        if (!e.alive) continue;
        if (!e.owner) {  // freed without cancelling (another runtime was current)
            e.alive = false;
            continue;
        }
        e.remaining -= dt;
        if (e.remaining > due_epsilon) continue;
        if (!e.is_routine) {
            e.alive = false;
            auto action = std::move(e.action);
            lifecycle::guarded("delayed call " + e.name, [&] { action(); });
            continue;
        }
        std::optional<float> next;
        lifecycle::guarded("routine " + e.name, [&] { next = e.step(); });
        // The step may have stopped its own routine.
        if (!e.alive) continue;
        if (next)
            e.remaining += std::max(0.0f, *next);
        else
            e.alive = false;
        if (e.alive && e.remaining <= due_epsilon) e.remaining = 0;  // waits at least until the next tick
    }
    ticking_ = false;
    std::erase_if(entries_, [](const auto& e) { return !e->alive; });
    for (auto& e : incoming_) entries_.push_back(std::move(e));
    incoming_.clear();
}

std::size_t scheduler::size() const {
    std::size_t n = 0;
    for (const auto* list : {&entries_, &incoming_})
        for (const auto& e : *list) n += e->alive ? 1 : 0;
    return n;
}

}  // namespace engine
