// The shop opened from the main panel and scrolled through its whole catalogue, from the free gift
// and the chests to the last hero offer, with the software renderer at the window's default size
// (540 x 960): one frame (update and draw) per iteration, the opening and each scroll step timed
// within the frame they happen in, the shop opened afresh for every pass of 4 s of scrolling. The
// player can pay for some offers and not for others, so price tags of both looks come by. The
// argument: the software renderer's shortcuts on (1) or off (0). ZELK_BENCH_TRACE=1 prints the
// frames over 6 ms.
#include <benchmark/benchmark.h>

#include "menu/panel_manager.h"
#include "shop/shop_panel.h"
#include "software_frames.h"

namespace {

constexpr const char* player = R"({"new_game": true, "language_n": 0, "name_hero": "Mia",
    "coint_count": 700, "cristals_count": 60, "food_count": 200,
    "list_hero": [{"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
    "chest_n": 0, "statistics": [1, 1, 1, 1]}]})";

void shop_panel_scrolled(benchmark::State& state) {
    bench_frames::panel_run<Shop_panel> menu(state, "zelk_shop_bench", player, "Shop_panel");
    if (!menu.ready) return;
    Panel_Manager& manager = *menu.manager;
    Shop_panel& shop = *menu.panel;
    bench_frames::scroll_panel_frames(state, menu.run, menu.offscreen,
                                      {[&] {
                                           // The shop keeps its place between visits: each pass
                                           // starts at the catalogue's start, as the first visit does.
                                           manager.Open_main_panel();
                                           manager.Open_shop_panel();
                                           shop.Open_Panel(0);
                                       },
                                       [&](float share) { shop.Open_Panel(share); },
                                       240,  // the whole catalogue in four seconds
                                       true});
}
BENCHMARK(shop_panel_scrolled)->Arg(0)->Arg(1)->Iterations(2 * 241)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
