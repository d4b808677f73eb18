#include "platform/engine/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/log.h"

namespace engine {

namespace {
constexpr double due_epsilon = 1e-7;  // float delays added up in frames must not miss by a hair

// As lifecycle::guarded, with the label ("delayed call Return_pool") put together only when there is
// something to log: a call runs every few frames of a game, and the label would allocate each time.
template <typename F>
void guarded(const char* kind, const std::string& name, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::exception(kind + name + ": " + e.what());
    } catch (...) {
        log::exception(kind + name + ": unknown exception");
    }
}
}  // namespace

template <typename F>
void scheduler::each_alive(const component* owner, const std::string* name, bool routine, F&& f) const {
    // By id, not by resolving: a component cancels its entries from its destructor, once retired.
    const handle_id id = owner ? owner->id() : handle_id{};
    for (const auto* list : {&entries_, &incoming_})
        for (const auto& e : *list)
            if (e->alive && e->owner.id() == id && e->is_routine == routine && (!name || e->name == *name))
                f(*e);
}

std::unique_ptr<scheduler::entry> scheduler::make_entry(const component* owner, const std::string& name, double delay,
                                             bool is_routine) {
    std::unique_ptr<entry> e;
    if (spare_.empty()) {
        e = std::make_unique<entry>();
    } else {
        e = std::move(spare_.back());
        spare_.pop_back();
    }
    e->owner = owner;
    e->name = name;
    e->remaining = delay;
    e->is_routine = is_routine;
    e->alive = true;
    return e;
}

void scheduler::schedule(std::unique_ptr<entry> e) {
    (ticking_ ? incoming_ : entries_).push_back(std::move(e));
}

void scheduler::add_call(const component* owner, const std::string& name, float delay,
                         std::function<void()> action) {
    std::unique_ptr<entry> e = make_entry(owner, name, delay, false);
    e->action = std::move(action);
    schedule(std::move(e));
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
        guarded("routine ", name, [&] { next = step(); });
        if (!next) return;
        first_wait = *next;
    }
    std::unique_ptr<entry> e = make_entry(owner, name, first_wait, true);
    e->step = std::move(step);
    schedule(std::move(e));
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
            guarded("delayed call ", e.name, [&] { action(); });
            continue;
        }
        std::optional<float> next;
        guarded("routine ", e.name, [&] { next = e.step(); });
        // The step may have stopped its own routine.
        if (!e.alive) continue;
        if (next)
            e.remaining += std::max(0.0f, *next);
        else
            e.alive = false;
        if (e.alive && e.remaining <= due_epsilon) e.remaining = 0;  // waits at least until the next tick
    }
    ticking_ = false;
    // Ended entries go to the spares, their actions (and what those hold) let go.
    std::size_t kept = 0;
    for (auto& e : entries_) {
        if (e->alive) {
            if (&entries_[kept] != &e) entries_[kept] = std::move(e);
            ++kept;
            continue;
        }
        e->action = nullptr;
        e->step = nullptr;
        spare_.push_back(std::move(e));
    }
    entries_.resize(kept);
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
