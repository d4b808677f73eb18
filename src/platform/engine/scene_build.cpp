#include "platform/engine/scene_build.h"

namespace engine {

namespace {
void destroy_chain(std::coroutine_handle<scene_build::promise_type> h) {
    while (h) {
        auto inner = std::exchange(h.promise().part, {});
        h.destroy();
        h = inner;
    }
}
}  // namespace

void scene_build::reset() {
    destroy_chain(std::exchange(coroutine_, {}));
}

// One pause's worth, innermost part first. When a part ends, its parent goes on in the same step, so
// it never waits a frame for nothing.
bool scene_build::step(handle_type h) {
    promise_type& p = h.promise();
    if (p.part) {
        if (step(p.part)) return true;
        p.done = p.part_to;
        destroy_chain(std::exchange(p.part, {}));
    }
    if (h.done()) return false;
    h.resume();
    if (p.error) std::rethrow_exception(std::exchange(p.error, {}));
    return !h.done();
}

bool scene_build::step() {
    if (!coroutine_) return false;
    try {
        return step(coroutine_);
    } catch (...) {
        reset();
        throw;
    }
}

float scene_build::done(handle_type h) {
    const promise_type& p = h.promise();
    if (!p.part) return p.done;
    return p.part_from + (p.part_to - p.part_from) * done(p.part);
}

float scene_build::done() const {
    if (!coroutine_) return 1;
    return done(coroutine_);
}

}  // namespace engine
