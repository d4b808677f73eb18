// The hero screens: opening the hero list with every hero owned and scrolling it from top to bottom,
// a whole frame each (logic and the software renderer at 540 x 960), with the worst frame and the 99th
// percentile reported, with the software renderer's shortcuts on (1) and off (0);
// and one refresh of a hero display.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "heroes/hero_check_index.h"
#include "heroes/hero_info_chose.h"
#include "menu/panel_manager.h"
#include "software_frames.h"

namespace {

// A player who owns all 119 heroes, past the first-run setup, on the main panel.
std::string collection() {
    std::ostringstream profile;
    profile << R"({"new_game": true, "name_hero": "Bench", "coint_count": 5000, "list_hero": [)";
    for (int id = 0; id < 119; ++id)
        profile << (id ? "," : "") << R"({"id": )" << id << R"(, "power_lv": )" << 1 + id % 11
                << R"(, "power": )" << id * 7 << R"(, "booty": )" << id * 13 << "}";
    profile << "]}";
    return profile.str();
}

void hero_list_frames(benchmark::State& state) {
    bench_frames::panel_run<Hero_check_index> menu(state, "hero_bench", collection(), "Hero_check_index");
    if (!menu.ready) return;
    Panel_Manager& manager = *menu.manager;
    Hero_check_index& index = *menu.panel;
    bench_frames::scroll_panel_frames(state, menu.run, menu.offscreen,
                                      {[&] {  // back to the main panel, then the list opens afresh
                                           manager.Open_main_panel();
                                           manager.Open_hero_panel();
                                       },
                                       [&](float share) { index.scrollbar->set_value(1.0f - share); },
                                       240,  // four seconds from top to bottom
                                       true});
}
BENCHMARK(hero_list_frames)->Arg(0)->Arg(1)->Iterations(2 * 241)->Unit(benchmark::kMillisecond);

void hero_display_refresh(benchmark::State& state) {
    bench_frames::menu_run run("hero_bench", collection());
    auto* entry = run.find("Hero_info_chose.Chose_57");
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
