#pragma once
// A live runtime with one test scene, stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace test_support {

class engine_fixture : public ::testing::Test {
  protected:
    engine::runtime rt;

    // Builds a scene with `build` and makes it current after one frame.
    engine::scene& open_scene(std::function<void(engine::scene&)> build, const std::string& name = "Test") {
        rt.scenes().register_scene(name, std::move(build));
        rt.scenes().open(name);
        rt.frame(frame_seconds);
        return *rt.scenes().current();
    }
    void run_seconds(double seconds) {
        for (long i = 0; i < static_cast<long>(seconds * 60 + 0.5); ++i) rt.frame(frame_seconds);
    }
    void run_frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(frame_seconds);
    }
    static constexpr float frame_seconds = 1.0f / 60.0f;
};

// Collects the engine's log lines while alive.
class log_capture {
  public:
    log_capture();
    ~log_capture();
    bool contains(const std::string& kind, const std::string& fragment) const {
        return count(kind, fragment) > 0;
    }
    // The lines of that kind holding the fragment.
    int count(const std::string& kind, const std::string& fragment) const;
    std::string all() const;

  private:
    void on_line(engine::log_kind kind, const std::string& text);
    std::vector<std::pair<std::string, std::string>> lines_;
};

}  // namespace test_support
