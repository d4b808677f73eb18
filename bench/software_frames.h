#pragma once
// What the software-renderer frame benchmarks share: the real game headless on its main menu for a
// player given as a profile document, the search for an object by name, and the frame times of a run
// (each frame's update and draw) turned into the counters every such benchmark reports: `worst_ms`,
// `p99_ms` and `over_8ms`, the share of frames slower than 8 ms, on the wall clock; and the same frames
// on the main thread's own CPU clock (`worst_cpu_ms`, `over_8ms_cpu`), which a busy machine's
// preemptions leave out. A header, since every bench/*.cpp is a program of its own.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_backend.h"

namespace bench_frames {

// The game headless, started on the main menu for the player in `profile` (a Save.json document).
struct menu_run {
    engine::runtime rt;
    std::filesystem::path data;

    menu_run(const std::string& name, const std::string& profile)
        : data(std::filesystem::temp_directory_path() / name) {
        engine::log::set_muted(true);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream(data / "Save.json") << profile;
        app::options opts;
        opts.headless = true;
        opts.seed = 7;
        opts.data_dir = data.string();
        if (const char* assets = std::getenv("ZELK_ASSET_DIR")) opts.asset_dir = assets;
        app::configure_runtime(rt, opts);
        rt.scenes().open("Start");
        for (int i = 0; i < 60; ++i) rt.frame(1.0f / 60);
    }
    ~menu_run() { std::filesystem::remove_all(data); }

    engine::game_object* find(const std::string& name) {
        std::function<engine::game_object*(engine::game_object&)> walk =
            [&](engine::game_object& o) -> engine::game_object* {
            if (o.name() == name) return &o;
            for (auto& c : o.children())
                if (auto* f = walk(*c)) return f;
            return nullptr;
        };
        for (engine::game_object* root : rt.open_roots())
            if (auto* f = walk(*root)) return f;
        return nullptr;
    }
};

// One frame's update and draw, timed on the wall clock and on the main thread's CPU clock.
struct frame_time {
    double wall_ms = 0;
    double cpu_ms = 0;
};

inline double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// `input`, run first, stands for what the frame's input does (a tap that opens a panel, a drag).
inline frame_time timed_frame(menu_run& run, platform::headless_backend& offscreen,
                              const std::function<void()>& input = {}) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = thread_cpu_ms();
    if (input) input();
    run.rt.frame(1.0f / 60);
    benchmark::DoNotOptimize(offscreen.draw(run.rt));
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            thread_cpu_ms() - cpu_start};
}

// The frame times of a run, reported as the frame benchmarks' counters.
class frame_times {
  public:
    void add(frame_time t) {
        wall_.push_back(t.wall_ms);
        cpu_.push_back(t.cpu_ms);
    }

    void report(benchmark::State& state) {
        if (wall_.empty()) return;
        auto over = [](const std::vector<double>& ms) {
            return static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > 8; })) /
                   static_cast<double>(ms.size());
        };
        state.counters["worst_ms"] = *std::max_element(wall_.begin(), wall_.end());
        state.counters["over_8ms"] = over(wall_);
        state.counters["worst_cpu_ms"] = *std::max_element(cpu_.begin(), cpu_.end());
        state.counters["over_8ms_cpu"] = over(cpu_);
        auto at = wall_.begin() + static_cast<long>(wall_.size() * 99 / 100);
        std::nth_element(wall_.begin(), at, wall_.end());
        state.counters["p99_ms"] = *at;
    }

  private:
    std::vector<double> wall_, cpu_;
};

}  // namespace bench_frames
