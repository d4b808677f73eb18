// The bus and the frame loop: raise cost with ten listeners, one frame of 1,000 objects, and
// sixty seconds of stepped frames.
#include <benchmark/benchmark.h>

#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace {

struct listener {
    int heard = 0;
    void hear(int v) { heard += v; }
};

// One item is one raise, not one call, so the reported rate already covers ten hear calls per
// item.
void raise_to_ten_listeners(benchmark::State& state) {
    engine::Event<int> slot;
    listener ls[10];
    for (auto& l : ls) slot.subscribe<&listener::hear>(&l);
    for (auto _ : state) slot.raise(1);
    // Using a listener's sum after the loop keeps the compiler from discarding the additions as
    // dead work.
    benchmark::DoNotOptimize(ls[9].heard);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(raise_to_ten_listeners);

// Overrides nothing, so the two runs at 1000 objects differ only by what the engine itself spends
// on a component.
struct idle : engine::component {};

void build_objects(engine::scene& s, int count, bool with_component) {
    auto& root = s.create("root");
    for (int i = 0; i < count; ++i) {
        auto& o = root.add_child("o" + std::to_string(i));
        if (with_component) o.add_component<idle>();
    }
}

void frame_of_a_scene(benchmark::State& state) {
    engine::log::set_muted(true);
    engine::runtime rt;
    const bool with_component = state.range(1) != 0;
    const int count = static_cast<int>(state.range(0));
    // The builder holds count and with_component by reference, so the scene has to be opened
    // before this function returns.
    rt.scenes().register_scene("S", [&](engine::scene& s) { build_objects(s, count, with_component); });
    rt.scenes().open("S");
    // One untimed frame first, so work left from the opening stays out of the figures.
    rt.frame(1.0f / 60);
    for (auto _ : state) rt.frame(1.0f / 60);
}
BENCHMARK(frame_of_a_scene)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

void sixty_seconds_of_frames(benchmark::State& state) {
    engine::log::set_muted(true);
    engine::runtime rt;
    rt.scenes().register_scene("S", [](engine::scene& s) { s.create("empty"); });
    rt.scenes().open("S");
    // 3600 frames of 1/60 s make one iteration a simulated minute.
    for (auto _ : state)
        for (int i = 0; i < 3600; ++i) rt.frame(1.0f / 60);
}
BENCHMARK(sixty_seconds_of_frames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
