#pragma once
// Sets the game up from the command line, picks the backend and runs the loop or the script.
#include <memory>

#include "app/options.h"
#include "platform/backend.h"
#include "platform/engine/runtime.h"

namespace app {

class game_app {
  public:
    explicit game_app(const options& opts);
    ~game_app();

    int run();
    engine::runtime& runtime() { return *runtime_; }
    // One frame: input, the game's frame, drawing.
    void step();

  private:
    int run_script();
    int run_loop();

    options opts_;
    std::unique_ptr<engine::runtime> runtime_;
    std::unique_ptr<platform::backend> backend_;
};

// Prepares a runtime as the game expects it: settings, data dir, assets, seed, clock, scenes.
// Answers an error text, or empty.
std::string configure_runtime(engine::runtime& rt, const options& opts);

}  // namespace app
