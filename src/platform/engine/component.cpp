/*
 * Files a component's delayed calls and routines with the runtime's scheduler, under the
 * component's address and a name.
 */
#include "platform/engine/component.h"

#include "platform/engine/runtime.h"

namespace engine {

component::~component() {
    retire();
    // Entries left behind would refer to a destroyed component. The runtime may already be gone
    // here, whereas the methods below take a current one for granted.
    if (runtime::has_current()) runtime::current().scheduler().cancel_all_of(this);
}

void component::invoke(const std::string& name, float delay, std::function<void()> action) {
    runtime::current().scheduler().add_call(this, name, delay, std::move(action));
}

void component::cancel_invoke(const std::string& name) {
    runtime::current().scheduler().cancel_call(this, name);
}

bool component::is_invoking(const std::string& name) const {
    return runtime::current().scheduler().has_call(this, name);
}

void component::start_routine(const std::string& name, float first_wait, routine_step step) {
    // invoke() has no such test, so a delayed call can be scheduled on a hidden component.
    if (!visible_) return;  // like a hidden object, a routine cannot start on one
    runtime::current().scheduler().add_routine(this, name, first_wait, std::move(step));
}

void component::stop_routine(const std::string& name) {
    runtime::current().scheduler().stop_routine(this, name);
}

bool component::is_routine_running(const std::string& name) const {
    return runtime::current().scheduler().has_routine(this, name);
}

}  // namespace engine
