// The course games' cost, with the real scenes of a booted game:
//  - one fixed step (0.02 s of game time: the games' logic, the physics, the frame's updates) of each
//    course scene, the hero playing (the climber stacking crates), beside the same scene paused (the
//    frame without game time) as the baseline;
//  - a whole game simulated headless as fast as it goes: the runner's scripted win (two full leaps
//    every 16 units, about 55 s of game) and the flying course left to itself for its whole 60 seconds;
//  - one frame of each course scene drawn by the software renderer at 540 x 960 (bench/minigame_bench
//    has the other five scenes'; the menu's frame is bench/reward_panel_bench's).
#include <benchmark/benchmark.h>

#include "minigames/base_mini_game.h"
#include "minigames/click_game.h"
#include "minigames/game_3.h"
#include "support/mini_game_run.h"

namespace {

constexpr float frame = 1.0f / 60;

void mini_game_step(benchmark::State& state) {
    bench::mini_game_run run("runner_bench");
    const int number = static_cast<int>(state.range(0));
    const bool paused = state.range(1) != 0;
    if (!run.open(number)) {
        state.SkipWithError("the course scene did not open");
        return;
    }
    run.rt.time().time_scale = paused ? 0.0f : 1.0f;
    long n = 0;
    run.play(state, number, [&] {
        // The climber stacks a crate every 0.3 s; the others take the same taps as a flap or a hop.
        // (Paused, the pause panel covers the touch area: no taps.)
        if (!paused && ++n % 15 == 0) {
            Click_Game::down_click_event.raise();
            Click_Game::up_click_event.raise();
        }
        run.rt.frame(0.02f);  // one fixed step
    });
    state.SetLabel(paused ? "paused (baseline)" : "playing");
}
BENCHMARK(mini_game_step)
    ->ArgsProduct({{2, 5, 6}, {0, 1}})
    ->ArgNames({"scene", "paused"})
    ->Unit(benchmark::kMicrosecond);

// The runner's win: a full leap (held 0.45 s) from x 3 and 10 of each 16 units, over the eight pieces
// and the six stretches of the closing part after them.
void runner_scripted_win(benchmark::State& state) {
    bench::mini_game_run run("runner_bench");
    double game_seconds = 0;
    int wins = 0, games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool opened = run.open(2);
        engine::game_object* hero = opened ? run.find("Hero") : nullptr;
        engine::game_object* course = opened ? run.find("Game_3") : nullptr;
        state.ResumeTiming();
        if (!hero || !course) {
            state.SkipWithError("no runner");
            return;
        }
        constexpr float width = Game_3::spacing;
        constexpr float leaps[] = {3, 10};
        constexpr int stretches = Game_3::placed + 6;
        int next = 0;
        long release_at = -1, frames = 0;
        while (!run.over() && frames < 90 * 60) {
            const float x = hero->world_position().x;
            const float leap = width * static_cast<float>(next / 2 + 1) + leaps[next % 2];
            if (next < 2 * stretches && x >= leap) {
                Click_Game::down_click_event.raise();
                release_at = frames + 27;
                ++next;
            }
            if (frames == release_at) Click_Game::up_click_event.raise();
            run.rt.frame(frame);
            ++frames;
        }
        auto* s = run.find("Base_miniGame")->get_component<Base_miniGame>();
        wins += s->win;
        ++games;
        game_seconds += static_cast<double>(frames) / 60.0;
    }
    state.counters["game_s"] = game_seconds / games;
    state.counters["won"] = static_cast<double>(wins) / games;
}
BENCHMARK(runner_scripted_win)->Unit(benchmark::kMillisecond)->UseRealTime();

// The flying course without a flap: the bird falls, comes back, falls, until the clock runs out.
void flying_course_whole_minute(benchmark::State& state) {
    bench::mini_game_run run("runner_bench");
    for (auto _ : state) {
        state.PauseTiming();
        run.open(5);
        state.ResumeTiming();
        long frames = 0;
        while (!run.over() && frames < 90 * 60) {
            run.rt.frame(frame);
            ++frames;
        }
        state.counters["game_s"] = static_cast<double>(frames + 90) / 60.0;
    }
}
BENCHMARK(flying_course_whole_minute)->Unit(benchmark::kMillisecond)->UseRealTime();

using bench::mini_game_frame;
BENCHMARK(mini_game_frame)->ArgName("scene")->Arg(2)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
