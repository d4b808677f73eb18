// The hero screens: opening the hero list with every hero owned and scrolling it from top to bottom,
// a whole frame each (logic and the software renderer at 540 x 960), with the worst frame and the 99th
// percentile reported, with the software renderer's shortcuts on (1) and off (0);
// and one refresh of a hero display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/game_app.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "heroes/hero_check_index.h"
#include "menu/panel_manager.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_backend.h"

namespace {

engine::game_object* find(engine::runtime& rt, const std::string& name) {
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

// A player who owns all 119 heroes, past the first-run setup, on the main panel.
struct collection_run {
    engine::runtime rt;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "zelk_hero_bench";

    collection_run() {
        engine::log::set_muted(true);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream profile(data / "Save.json");
        profile << R"({"new_game": true, "name_hero": "Bench", "coint_count": 5000, "list_hero": [)";
        for (int id = 0; id < 119; ++id)
            profile << (id ? "," : "") << R"({"id": )" << id << R"(, "power_lv": )" << 1 + id % 11
                    << R"(, "power": )" << id * 7 << R"(, "booty": )" << id * 13 << "}";
        profile << "]}";
        profile.close();
        app::options opts;
        opts.headless = true;
        opts.seed = 7;
        opts.data_dir = data.string();
        if (const char* assets = std::getenv("ZELK_ASSET_DIR")) opts.asset_dir = assets;
        app::configure_runtime(rt, opts);
        rt.scenes().open("Start");
        for (int i = 0; i < 60; ++i) rt.frame(1.0f / 60);
    }
    ~collection_run() { std::filesystem::remove_all(data); }
};

void hero_list_frames(benchmark::State& state) {
    collection_run run;
    platform::headless_backend offscreen(run.rt.resources().root() + "/fonts", 540, 960);
    auto* manager_object = find(run.rt, "Panel_Manager");
    auto* index_object = find(run.rt, "Hero_check_index");
    if (!manager_object || !index_object || !offscreen.draw(run.rt)) {
        state.SkipWithError("no menu or no software renderer");
        return;
    }
    offscreen.renderer()->set_shortcuts(state.range(0) != 0);
    auto& manager = *manager_object->get_component<Panel_Manager>();
    auto& index = *index_object->get_component<Hero_check_index>();
    constexpr int frames_per_pass = 240;  // four seconds from top to bottom
    double worst_ms = 0;
    long frame = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const long step = frame % (frames_per_pass + 1);
        if (step == 0) {  // a new pass: back to the main panel, then the list opens afresh
            manager.Open_main_panel();
            manager.Open_hero_panel();
        } else {
            index.scrollbar->set_value(1.0f - static_cast<float>(step) / frames_per_pass);
        }
        run.rt.frame(1.0f / 60);
        benchmark::DoNotOptimize(offscreen.draw(run.rt));
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > worst_ms) worst_ms = ms;
        times.push_back(ms);
        if (std::getenv("ZELK_BENCH_TRACE") && ms > 6)
            std::fprintf(stderr, "frame %ld step %ld: %.2f ms\n", frame, step, ms);
        ++frame;
    }
    state.counters["worst_frame_ms"] = worst_ms;
    if (!times.empty()) {
        auto at = times.begin() + static_cast<long>(times.size() * 99 / 100);
        std::nth_element(times.begin(), at, times.end());
        state.counters["p99_frame_ms"] = *at;
    }
}
BENCHMARK(hero_list_frames)->Arg(0)->Arg(1)->Iterations(2 * 241)->Unit(benchmark::kMillisecond);

void hero_display_refresh(benchmark::State& state) {
    collection_run run;
    auto* entry = find(run.rt, "Hero_info_chose.Chose_57");
    if (!entry) {
        state.SkipWithError("no hero list");
        return;
    }
    auto& display = *entry->get_component<Hero_info_chose>();
    for (auto _ : state) display.Show_info();
}
BENCHMARK(hero_display_refresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
