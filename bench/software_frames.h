#pragma once
// What the software-renderer frame benchmarks share: the real game headless on its main menu for a
// player given as a profile document, and one frame (its input, update and drawing) timed on both
// clocks, summed up by bench::frame_times. A header, since every bench/*.cpp is a program of its own.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "headless_game.h"
#include "platform/headless/headless_backend.h"
#include "support/frame_times.h"

namespace bench_frames {

using bench::frame_time;
using bench::frame_times;

// The game headless, started on the main menu for the player in `profile` (a Save.json document).
struct menu_run : harness::menu_game {
    menu_run(const std::string& name, const std::string& profile)
        : harness::menu_game(name, player(profile)) {}

  private:
    static harness::headless_options player(const std::string& profile) {
        harness::headless_options options;
        options.profile_json = profile;
        return options;
    }
};

// `input`, run first, stands for what the frame's input does (a tap that opens a panel, a drag).
inline frame_time timed_frame(harness::headless_game& run, platform::headless_backend& offscreen,
                              const std::function<void()>& input = {}) {
    return bench::time_frame([&] {
        if (input) input();
        run.rt.frame(1.0f / 60);
        benchmark::DoNotOptimize(offscreen.draw(run.rt));
    });
}

}  // namespace bench_frames
