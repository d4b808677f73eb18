#pragma once
// A scene builder that may be spread over frames: a coroutine that builds a part of its scene and
// then `co_yield`s, so that a background opening can give the frame back (the loading bar moves) and
// go on in the next one. Locals live on across the pauses, so a builder reads as one function.
//
//   engine::scene_build build_menu(engine::scene& scene) {
//       auto& canvas = ...;
//       co_yield 0.3f;                                   // share of the whole build done so far
//       engine::scene_part panels{build_panels(scene, canvas), 0.8f};  // a part, up to 0.8
//       co_yield std::move(panels);  // (a named part: a temporary in a co_yield is a compiler trap)
//       ...
//   }
//
// A part is a scene_build of its own; its shares are of the part, and it takes its parent from the
// share reached before it to the one it is given. Shares only ever grow. Building everything at once
// (a plain open) just steps to the end.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct scene_part;

class scene_build {
  public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct promise_type {
        float done = 0;            // share of this build, 0 to 1
        handle_type part;          // a part being built before this one goes on
        float part_from = 0;       // this build's share when the part began ...
        float part_to = 0;         // ... and when it ends
        std::exception_ptr error;  // thrown inside: rethrown by step()

        scene_build get_return_object() { return scene_build(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float share) noexcept {
            if (share > done) done = share < 1 ? share : 1;
            return {};
        }
        std::suspend_always yield_value(scene_part&& p) noexcept;
        void return_void() noexcept { done = 1; }
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    scene_build() = default;
    scene_build(scene_build&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    scene_build& operator=(scene_build&& other) noexcept {
        if (this != &other) {
            reset();
            coroutine_ = std::exchange(other.coroutine_, {});
        }
        return *this;
    }
    scene_build(const scene_build&) = delete;
    scene_build& operator=(const scene_build&) = delete;
    ~scene_build() { reset(); }

    // Builds up to the next pause, in the innermost part first. Answers false once everything is
    // built. What a builder throws comes out here (the build is then over).
    bool step();
    bool finished() const { return !coroutine_ || coroutine_.done(); }
    // Share of the whole build done, 0 to 1.
    float done() const;

  private:
    explicit scene_build(handle_type h) : coroutine_(h) {}
    void reset();
    static bool step(handle_type h);
    static float done(handle_type h);

    friend struct scene_part;
    handle_type coroutine_;
};

// A part of a build and the share of its parent build reached when the part is done.
struct scene_part {
    scene_build build;
    float until = 1;
};

inline std::suspend_always scene_build::promise_type::yield_value(scene_part&& p) noexcept {
    part = std::exchange(p.build.coroutine_, {});
    part_from = done;
    part_to = p.until < done ? done : (p.until < 1 ? p.until : 1);
    return {};
}

}  // namespace engine
