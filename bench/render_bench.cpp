// Drawing one frame of the menu with the software renderer (the headless screenshot path, and the
// window's path on a machine without a GPU): the first-run menu, its panels and texts, at the window's
// default size and at the full canvas. Texts come from the cache after the first frame, as on a
// static screen. The third argument: the software renderer's shortcuts on (1) or off (0).
#include <benchmark/benchmark.h>

#include "headless_game.h"
#include "platform/headless/headless_backend.h"

namespace {

void draw_menu_frame(benchmark::State& state) {
    harness::menu_game run("render_bench");
    const std::string fonts = run.rt.resources().root() + "/fonts";
    platform::headless_backend offscreen(fonts, static_cast<int>(state.range(0)),
                                         static_cast<int>(state.range(1)));
    if (!offscreen.draw(run.rt)) {
        state.SkipWithError("no software renderer");
        return;
    }
    offscreen.renderer()->set_shortcuts(state.range(2) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(offscreen.draw(run.rt));
    state.SetLabel(run.rt.scenes().current() ? run.rt.scenes().current()->name() : "no scene");
}
BENCHMARK(draw_menu_frame)
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
