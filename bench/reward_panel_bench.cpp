// The reward panel at its busiest, drawn with the software renderer at the window's default size: a
// chest bursting open (its sixteen stars flying, the chest's "Open" tween, the rays) and then the coins
// counting up, one frame (update and draw) per iteration, a new chest opened whenever the busy part
// is over. Beside it, the main menu standing still, as the baseline of the same run. `worst_ms` is the
// slowest frame seen, `p99_ms` the 99th percentile, `over_8ms` the share of frames slower than 8 ms. The
// argument: the software renderer's shortcuts on (1) or off (0). ZELK_BENCH_TRACE=1 prints the slow frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/game_app.h"
#include "core/event_manager.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_backend.h"
#include "rewards/add_reward.h"

namespace {

struct menu_run {
    engine::runtime rt;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "zelk_reward_bench";

    menu_run() {
        engine::log::set_muted(true);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        // A player past the first run, so the menu opens on its main panel.
        std::ofstream(data / "Save.json") << R"({"new_game": true, "language_n": 0, "name_hero": "Mia",
            "list_hero": [{"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
            "chest_n": 0, "statistics": [1, 1, 1, 1]}]})";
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

    Add_reward* granter() {
        Add_reward* found = nullptr;
        std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
            if (auto* a = o.get_component<Add_reward>()) found = a;
            for (const auto& c : o.children())
                if (!found) walk(*c);
        };
        for (engine::game_object* r : rt.open_roots())
            if (!found) walk(*r);
        return found;
    }
};

// Opens a chest and taps it open: the next 0.8 s are the burst and the coins' count-up.
void burst(menu_run& run, Add_reward& r) {
    if (r.showing()) r.Close_addReward();
    r.Add_Reward(Type_Reward::chest, 0);
    for (int i = 0; i < 32; ++i) run.rt.frame(1.0f / 60);  // past the opening block
    r.Show_open_chest();
}

void frame_of(benchmark::State& state, bool chest) {
    menu_run run;
    const std::string fonts = run.rt.resources().root() + "/fonts";
    platform::headless_backend offscreen(fonts, 540, 960);
    Add_reward* r = run.granter();
    if (!offscreen.draw(run.rt) || !r) {
        state.SkipWithError("no software renderer or no reward panel");
        return;
    }
    offscreen.renderer()->set_shortcuts(state.range(0) != 0);
    if (chest) burst(run, *r);
    int frames = 0;
    double worst = 0;
    long over = 0, seen = 0;
    std::vector<double> times;
    const bool trace = std::getenv("ZELK_BENCH_TRACE") != nullptr;  // each frame over 6 ms
    for (auto _ : state) {
        if (chest && ++frames > 48) {
            state.PauseTiming();
            burst(run, *r);
            frames = 0;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        run.rt.frame(1.0f / 60);
        benchmark::DoNotOptimize(offscreen.draw(run.rt));
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        times.push_back(ms);
        if (trace && ms > 6)
            std::fprintf(stderr, "%s frame %ld (%d after the tap): %.2f ms\n", chest ? "chest" : "menu", seen,
                         frames, ms);
        over += ms > 8 ? 1 : 0;
        ++seen;
    }
    state.counters["worst_ms"] = worst;
    if (!times.empty()) {
        auto at = times.begin() + static_cast<long>(times.size() * 99 / 100);
        std::nth_element(times.begin(), at, times.end());
        state.counters["p99_ms"] = *at;
    }
    state.counters["over_8ms"] = seen ? static_cast<double>(over) / static_cast<double>(seen) : 0;
}

void main_menu_standing_still(benchmark::State& state) {
    frame_of(state, false);
}
void reward_panel_chest_bursting(benchmark::State& state) {
    frame_of(state, true);
}
BENCHMARK(main_menu_standing_still)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(reward_panel_chest_bursting)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
