#pragma once
// No window: an exactly stepped clock (60 frames a second), no input of its own, silent.
// Drawing is installed by the rendering backend when it is available.
#include <functional>

#include "platform/backend.h"

namespace platform {

class headless_backend : public backend {
public:
    using draw_to_png = std::function<bool(engine::runtime&, const std::string&)>;

    const char* name() const override { return "headless"; }
    float next_frame_seconds() override { return 1.0f / 60.0f; }
    bool pump_events(engine::runtime&) override { return true; }
    void present(engine::runtime&) override {}
    bool screenshot(engine::runtime& rt, const std::string& file) override {
        return draw_ ? draw_(rt, file) : false;
    }
    void set_screenshot(draw_to_png draw) { draw_ = std::move(draw); }

private:
    draw_to_png draw_;
};

}  // namespace platform
