// The menu's drifting pattern, drawn alone with the software renderer, side by side: the old way (a
// 128-pixel tile repeated 6 x 10.7 times over the canvas) against the portrait picture shown once
// (texture rectangle 1 x 1). The rectangle moves every frame, as in the menu, so nothing is drawn
// from a cache of the previous frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_app.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/headless/headless_backend.h"

namespace {

// The values travel as the first benchmark argument, and draw_pattern casts them back to choose
// the picture and its texture rectangle.
enum pattern_kind { tiled_128 = 0, portrait_once = 1 };

engine::sprite_ref old_tile() {
    auto s = std::make_shared<engine::sprite>();
    s->width = s->height = 128;
    std::vector<std::uint8_t> px(128u * 128u * 4u, 0);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = 163, px[i + 1] = 145, px[i + 2] = 193, px[i + 3] = 255;
        // The index runs on across rows, and 128 % 7 is 2, so the light pixels shift two to the
        // left on each row: x = 0, 7, 14 in row 0, then 5, 12, 19 in row 1.
        if ((i / 4) % 7 == 0) px[i] = px[i + 1] = px[i + 2] = 230;
    }
    s->set_pixels(std::move(px));
    return s;
}

void draw_pattern(benchmark::State& state) {
    engine::log::set_muted(true);
    engine::runtime rt;
    const auto data = std::filesystem::temp_directory_path() / "zelk_pattern_bench";
    app::options opts;
    opts.headless = true;
    opts.data_dir = data.string();
    if (const char* assets = std::getenv("ZELK_ASSET_DIR")) opts.asset_dir = assets;
    app::configure_runtime(rt, opts);

    const auto kind = static_cast<pattern_kind>(state.range(0));
    engine::ui::image* pattern = nullptr;
    // The builder captures locals by reference and hands the image out through `pattern`, which
    // the timed loop later moves.
    rt.scenes().register_scene("Pattern", [&](engine::scene& s) {
        engine::game_object& canvas = s.create("Canvas");
        canvas.is_interface = true;
        engine::ui::stretch(canvas);
        canvas.add_component<engine::ui::image>().tint = {163 / 255.0f, 145 / 255.0f, 193 / 255.0f, 1};
        engine::game_object& o = canvas.add_child("anima_back");
        o.is_interface = true;
        engine::ui::stretch(o);
        o.opacity = 0.45f;
        pattern = &o.add_component<engine::ui::image>();
        pattern->sliced = false;
        pattern->raycast_target = false;
        if (kind == tiled_128) {
            pattern->picture = old_tile();
            // One repeat spans 180 canvas units, not 128: 1080 / 180 = 6 across and 1920 / 180 =
            // 10.67 down.
            pattern->uv = {0, 0, 1080.0f / 180, 1920.0f / 180};
        } else {
            pattern->picture = rt.resources().picture("UI/Pattern");
        }
    });
    rt.scenes().open("Pattern");
    rt.frame(1.0f / 60);
    if (!pattern || !pattern->picture) {
        state.SkipWithError("no pattern picture (ZELK_ASSET_DIR?)");
        return;
    }
    platform::headless_backend offscreen(rt.resources().root() + "/fonts", static_cast<int>(state.range(1)),
                                         static_cast<int>(state.range(2)));
    // This untimed draw checks that a renderer exists and keeps the first draw's one-off work out
    // of the measurement.
    if (!offscreen.draw(rt)) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        pattern->uv.y -= 0.00004f;
        // Adding a whole repeat keeps the offset between -1 and 0 without changing the tiling's
        // phase; at 0.00004 a draw, that takes about 25,000 draws.
        if (pattern->uv.y <= -1.0f) pattern->uv.y += 1.0f;
        benchmark::DoNotOptimize(offscreen.draw(rt));
    }
    state.SetLabel(kind == tiled_128 ? "tiled 128 px, uv 6 x 10.7" : "portrait picture, uv 1 x 1");
    std::filesystem::remove_all(data);
}
// The arguments are kind, width and height: the product gives both kinds at 540 x 960, and the two
// Args lines add both at 1080 x 1920.
BENCHMARK(draw_pattern)
    ->ArgsProduct({{tiled_128, portrait_once}, {540}, {960}})
    ->Args({tiled_128, 1080, 1920})
    ->Args({portrait_once, 1080, 1920})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
