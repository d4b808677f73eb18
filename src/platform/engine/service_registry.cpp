#include "platform/engine/service_registry.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/lifecycle.h"

namespace engine {

service_registry::~service_registry() {
    clear();
}

void service_registry::put(std::type_index type, std::unique_ptr<platform_service> service) {
    for (entry& e : services_)
        if (e.type == type) {
            // The old one goes after the new one is in place: its destructor may still ask for it.
            std::unique_ptr<platform_service> old = std::exchange(e.service, std::move(service));
            return;
        }
    services_.push_back({type, std::move(service)});
}

platform_service* service_registry::find(std::type_index type) const {
    for (const entry& e : services_)
        if (e.type == type) return e.service.get();
    return nullptr;
}

void service_registry::take(std::type_index type) {
    const auto it =
        std::find_if(services_.begin(), services_.end(), [&](const entry& e) { return e.type == type; });
    if (it == services_.end()) return;
    std::unique_ptr<platform_service> gone = std::move(it->service);
    services_.erase(it);
}

void service_registry::clear() {
    while (!services_.empty()) {
        std::unique_ptr<platform_service> gone = std::move(services_.back().service);
        services_.pop_back();
    }
    std::lock_guard lock(completions_mutex_);
    completions_.clear();
}

void service_registry::pump(double real_seconds) {
    // By index: a service's pump may install or remove another.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        platform_service* s = services_[i].service.get();
        lifecycle::guarded("service pump", [&] { s->pump(real_seconds); });
    }
    deliver();
}

void service_registry::enqueue(std::function<component*()> target, std::function<void(component&)> run) {
    std::lock_guard lock(completions_mutex_);
    completions_.push_back({std::move(target), std::move(run)});
}

std::size_t service_registry::waiting_completions() const {
    std::lock_guard lock(completions_mutex_);
    return completions_.size();
}

void service_registry::deliver() {
    std::vector<completion> due;
    {
        std::lock_guard lock(completions_mutex_);
        due.swap(completions_);
    }
    // What a completion posts waits for the next pump, so one answer cannot keep the frame busy.
    for (completion& c : due) {
        component* to = c.target();
        if (!to || to->object().destroying()) continue;
        lifecycle::guarded("service completion", [&] { c.run(*to); });
    }
}

}  // namespace engine
