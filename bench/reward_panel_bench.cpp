// The reward panel at its busiest, drawn with the software renderer at the window's default size: a
// chest bursting open (its sixteen stars flying, the chest's "Open" tween, the rays) and then the coins
// counting up, one frame (update and draw) per iteration, a new chest opened whenever the busy part
// is over. Beside it, the main menu standing still, as the baseline of the same run. The counters are
// those of bench/support/frame_times.h (the worst frame and the share over 8 ms, on the wall clock and
// on the main thread's CPU clock). The argument: the software renderer's shortcuts on (1) or off (0).
// ZELK_BENCH_TRACE=1 prints the slow frames.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "rewards/add_reward.h"
#include "software_frames.h"

namespace {

// A player past the first run, so the menu opens on its main panel.
constexpr const char* player = R"({"new_game": true, "language_n": 0, "name_hero": "Mia",
    "list_hero": [{"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
    "chest_n": 0, "statistics": [1, 1, 1, 1]}]})";

// Opens a chest and taps it open: the next 0.8 s are the burst and the coins' count-up.
void burst(harness::headless_game& run, Add_reward& r) {
    if (r.showing()) r.Close_addReward();
    r.Add_Reward(Type_Reward::chest, 0);
    run.run(32);  // past the opening block
    r.Show_open_chest();
}

void frame_of(benchmark::State& state, bool chest) {
    bench_frames::menu_run run("reward_bench", player);
    platform::headless_backend offscreen(run.rt.resources().root() + "/fonts", 540, 960);
    Add_reward* r = run.find<Add_reward>();
    if (!offscreen.draw(run.rt) || !r) {
        state.SkipWithError("no software renderer or no reward panel");
        return;
    }
    offscreen.renderer()->set_shortcuts(state.range(0) != 0);
    if (chest) burst(run, *r);
    int frames = 0;
    long seen = 0;
    bench_frames::frame_times times;
    const bool trace = std::getenv("ZELK_BENCH_TRACE") != nullptr;  // each frame over 6 ms
    for (auto _ : state) {
        if (chest && ++frames > 48) {
            state.PauseTiming();
            burst(run, *r);
            frames = 0;
            state.ResumeTiming();
        }
        const bench_frames::frame_time t = bench_frames::timed_frame(run, offscreen);
        times.add(t);
        if (trace && t.wall_ms > 6)
            std::fprintf(stderr, "%s frame %ld (%d after the tap): %.2f ms, %.2f ms CPU\n",
                         chest ? "chest" : "menu", seen, frames, t.wall_ms, t.cpu_ms);
        ++seen;
    }
    times.report(state);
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
