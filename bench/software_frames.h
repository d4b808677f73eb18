#pragma once
// What the software-renderer frame benchmarks share: the real game headless on its main menu for a
// player given as a profile document, one frame (its input, update and drawing) timed on both
// clocks, summed up by bench::frame_times, and a panel's list scrolled end to end in such frames. A
// header, since every bench/*.cpp is a program of its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "headless_game.h"
#include "menu/panel_manager.h"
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

// A main-menu panel's benchmark, set up: the game headless on its main menu for `profile`, drawn by
// the software renderer at the window's default size (540 x 960) with its shortcuts on or off as the
// benchmark's argument says, and the panel manager and the `Panel` component of the object named
// `object` found. Without one of them, or without the renderer, the benchmark is skipped and `ready`
// stays false.
template <class Panel>
struct panel_run {
    panel_run(benchmark::State& state, const std::string& name, const std::string& profile,
              const std::string& object)
        : run(name, profile), offscreen(run.rt.resources().root() + "/fonts", 540, 960) {
        engine::game_object* manager_object = run.find("Panel_Manager");
        engine::game_object* panel_object = run.find(object);
        manager = manager_object ? manager_object->get_component<Panel_Manager>() : nullptr;
        panel = panel_object ? panel_object->get_component<Panel>() : nullptr;
        if (!manager || !panel || !offscreen.draw(run.rt)) {
            missing = "no menu, no " + object + " or no software renderer";
            state.SkipWithError(missing.c_str());
            return;
        }
        offscreen.renderer()->set_shortcuts(state.range(0) != 0);
        ready = true;
    }
    menu_run run;
    platform::headless_backend offscreen;
    Panel_Manager* manager = nullptr;
    Panel* panel = nullptr;
    bool ready = false;

  private:
    std::string missing;  // the skip's message, which must outlive the call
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

// A panel opened from the main panel and scrolled along its whole list, one frame (update and
// drawing) per iteration: each pass opens it afresh in its first frame (`open`), then moves the list
// from one end (0) to the other (1) in `frames_per_pass` steps (`scroll_to`), a step a frame, each
// timed within the frame it happens in. With `menu_first`, the main menu is on screen for half a
// second before the first pass, as a player sees it before tapping: what it shows is then scaled
// ahead, as it is when a player opens the panel. Reports bench::frame_times' counters;
// ZELK_BENCH_TRACE=1 prints the frames over 6 ms.
struct scrolled_panel {
    std::function<void()> open;
    std::function<void(float)> scroll_to;
    long frames_per_pass = 240;
    bool menu_first = false;
};
inline void scroll_panel_frames(benchmark::State& state, harness::headless_game& run,
                                platform::headless_backend& offscreen, const scrolled_panel& panel) {
    if (panel.menu_first)
        for (int i = 0; i < 30; ++i) timed_frame(run, offscreen);
    frame_times times;
    long frame = 0;
    for (auto _ : state) {
        const long step = frame % (panel.frames_per_pass + 1);
        const frame_time t = timed_frame(run, offscreen, [&] {
            if (step == 0)
                panel.open();
            else
                panel.scroll_to(static_cast<float>(step) / static_cast<float>(panel.frames_per_pass));
        });
        times.add(t);
        if (std::getenv("ZELK_BENCH_TRACE") && t.wall_ms > 6)
            std::fprintf(stderr, "frame %ld step %ld: %.2f ms (CPU %.2f ms)\n", frame, step, t.wall_ms,
                         t.cpu_ms);
        ++frame;
    }
    times.report(state);
}

}  // namespace bench_frames
