// The season pass opened and scrolled along its whole track, from level 0 to level 70, with the
// software renderer at the window's default size (540 x 960): one frame (update and draw) per
// iteration (the opening and each scroll step timed within the frame they happen in), the panel
// opened afresh from the main panel for every pass of 4 s of scrolling. The main menu stands for
// half a second before the first opening, as a player sees it before tapping (the shop's benchmark
// does the same): without it the first opening came in the renderer's first ten frames, before the
// second text thread takes its share, and drew every text of the track on the main thread. The
// player is at level 0 with the pass bought and the first free rewards claimed, so claimed,
// claimable and locked cells come by. The argument: the software renderer's shortcuts on (1) or off
// (0). ZELK_BENCH_TRACE=1 prints the frames over 6 ms.
#include <benchmark/benchmark.h>

#include "menu/panel_manager.h"
#include "shop/pass_panel.h"
#include "software_frames.h"

namespace {

constexpr const char* player = R"({"new_game": true, "pass_5": true, "language_n": 0, "name_hero": "Mia",
    "price_pass": 50, "lv_pass_count": 0, "buy_pass": true,
    "pass_free_reward_add": [true, true, true, true, true, true, true, true, true, true, true, true],
    "list_hero": [{"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
    "chest_n": 0, "statistics": [1, 1, 1, 1]}]})";

void pass_panel_scrolled(benchmark::State& state) {
    bench_frames::panel_run<Pass_panel> menu(state, "zelk_pass_bench", player, "Pass_panel");
    if (!menu.ready) return;
    Panel_Manager& manager = *menu.manager;
    Pass_panel& pass = *menu.panel;
    if (!pass.scrollbar) {
        state.SkipWithError("the season pass has no scroll bar");
        return;
    }
    bench_frames::scroll_panel_frames(state, menu.run, menu.offscreen,
                                      {[&] {  // from the main panel, the track opens afresh at level 0
                                           manager.Open_main_panel();
                                           manager.Open_pass_panel();
                                       },
                                       [&](float share) { pass.scrollbar->set_value(share); },
                                       240,  // level 0 to level 70 in four seconds
                                       true});
}
BENCHMARK(pass_panel_scrolled)->Arg(0)->Arg(1)->Iterations(2 * 241)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
