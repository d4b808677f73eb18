/*
 * Configures a headless runtime with a fixed seed and the test's own data directory, then steps it
 * frame by frame until a wanted scene is current. The global profile and start flag are copied
 * before the setup and written back by the destructor.
 */
#include "support/game_boot.h"

#include <cstdlib>

#include "app/game_app.h"
#include "app/platform_services.h"
#include "core/global_data.h"
#include "scenes/game_scenes.h"

namespace test_support {

game_boot::game_boot() : saved_profile_(Save::save), saved_start_game_(GlobalData::start_game) {
    app::options opts;
    opts.headless = true;
    opts.seed = 7;
    opts.data_dir = data.path();
    if (const char* assets = std::getenv("ZELK_ASSET_DIR")) opts.asset_dir = assets;
    const std::string problem = app::configure_runtime(rt, opts);
    EXPECT_EQ(problem, "");
    app::install_platform_services(rt);
}

game_boot::~game_boot() {
    Save::save = saved_profile_;
    GlobalData::start_game = saved_start_game_;
}

bool game_boot::run_until_current(const std::string& scene, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        rt.frame(frame_seconds);
        if (rt.scenes().current() && rt.scenes().current()->name() == scene) {
            // Gives the scene a frame as the current one before the test looks at it; max_frames
            // does not count this step.
            rt.frame(frame_seconds);
            return true;
        }
    }
    return false;
}

bool game_boot::boot_to(const std::string& scene, int max_frames) {
    rt.scenes().open(game_scenes::first_scene);
    return run_until_current(scene, max_frames);
}

}  // namespace test_support
