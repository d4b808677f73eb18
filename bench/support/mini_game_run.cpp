/*
 * Opens a numbered mini-game scene in the headless game and keeps it in play while a benchmark
 * runs. After each iteration play asks over whether the game has ended and, if so, opens the scene
 * again; mini_game_frame uses this to time update and drawing together.
 */
#include "support/mini_game_run.h"

#include "minigames/base_mini_game.h"
#include "platform/headless/headless_backend.h"

namespace bench {

bool mini_game_run::open(int number, int frames) {
    const std::string scene = "Mini_game_" + std::to_string(number);
    harness::menu_game::open(scene, frames);
    return current_is(scene);
}

bool mini_game_run::over() {
    auto* s = find("Base_miniGame");
    auto* g = s ? s->get_component<Base_miniGame>() : nullptr;
    // A missing object or component counts as ended, so play opens the scene again then too.
    return !g || g->ended();
}

void mini_game_run::play(benchmark::State& state, int number, const std::function<void()>& iteration) {
    // Kept so that a reopened scene runs at the speed set before play was called.
    const float time_scale = rt.time().time_scale;
    for (auto _ : state) {
        iteration();
        if (over()) {
            state.PauseTiming();
            open(number);
            rt.time().time_scale = time_scale;
            state.ResumeTiming();
        }
    }
}

void mini_game_frame(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    mini_game_run run("mini_game_frame");
    platform::headless_backend offscreen(run.rt.resources().root() + "/fonts", 540, 960);
    if (!run.open(number, 180) || !offscreen.draw(run.rt)) {
        state.SkipWithError("the scene did not open, or no software renderer");
        return;
    }
    run.play(state, number, [&] {
        run.rt.frame(1.0f / 60);
        benchmark::DoNotOptimize(offscreen.draw(run.rt));
    });
    state.SetLabel("Mini_game_" + std::to_string(number) + " at 540x960");
}

}  // namespace bench
