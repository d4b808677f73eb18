/*
 * Boots the game headless in a data dir of its own, takes it down again, and sums up frame times.
 * The constructor writes the profile and settings before it configures the runtime and opens the
 * first scene, so they are in place by the time the game starts.
 */
#include "support/menu_run.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/game_app.h"
#include "app/platform_services.h"
#include "platform/engine/log.h"

namespace bench {

menu_run::menu_run(const std::string& name, const menu_options& options)
    : data(std::filesystem::temp_directory_path() / ("zelk_" + name)) {
    engine::log::set_muted(true);
    // Files left under the same name by an earlier run would otherwise mix with this one's.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (!options.profile_json.empty()) std::ofstream(data / "Save.json") << options.profile_json;
    if (!options.settings_json.empty()) std::ofstream(data / "settings.json") << options.settings_json;
    app::options opts;
    opts.headless = true;
    opts.seed = 7;
    opts.data_dir = data.string();
    if (const char* assets = std::getenv("ZELK_ASSET_DIR")) opts.asset_dir = assets;
    app::configure_runtime(rt, opts);
    if (options.platform_services) app::install_platform_services(rt);
    rt.scenes().open("Start");
    // One second of game time, in steps of 1/60 s.
    for (int i = 0; i < 60; ++i) rt.frame(1.0f / 60);
}

menu_run::~menu_run() {
    rt.services().clear();  // before the data dir goes: a service may still write there
    std::filesystem::remove_all(data);
}

void frame_times::report(benchmark::State& state, const std::string& prefix) const {
    if (ms_.empty()) return;
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    state.counters[prefix + "median_ms"] = sorted[sorted.size() / 2];
    // Of 1200 sorted times this is index 1188; of 50 it is index 49, the slowest.
    state.counters[prefix + "p99_ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    state.counters[prefix + "worst_ms"] = sorted.back();
}

}  // namespace bench
