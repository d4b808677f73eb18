/*
 * Boots a runtime against a private folder and steps it by hand, so callers decide when frames
 * happen. The constructor fills the folder before configure_runtime is given its path; open asks
 * for a scene and run advances it, and lookups go over the current scene first, then the kept one.
 * Teardown clears the services, then the members go in reverse order: runtime, folder, log.
 */
#include "headless_game.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/game_app.h"
#include "app/platform_services.h"
#include "platform/engine/log.h"
#include "scenes/game_scenes.h"

namespace harness {

headless_game::quiet_log::quiet_log() {
    engine::log::set_muted(true);
}

headless_game::quiet_log::~quiet_log() {
    engine::log::set_muted(false);
}

headless_game::data_dir::~data_dir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

headless_game::headless_game(const std::string& name, const headless_options& options)
    : data_{std::filesystem::temp_directory_path() / ("zelk_" + name + "_" + std::to_string(::getpid()))} {
    const std::filesystem::path& data = data_.path;
    // Process ids come round again, so leftovers of a killed run must go first. Two live games
    // with one name in one process would share this folder, and the second would wipe the first's
    // files.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (!options.profile_json.empty()) std::ofstream(data / "Save.json") << options.profile_json;
    if (!options.settings_json.empty()) std::ofstream(data / "settings.json") << options.settings_json;
    app::options opts;
    opts.headless = true;
    opts.seed = options.seed;
    opts.data_dir = data.string();
    if (const char* assets = std::getenv("ZELK_ASSET_DIR")) opts.asset_dir = assets;
    app::configure_runtime(rt, opts);
    if (options.platform_services) app::install_platform_services(rt);
}

headless_game::~headless_game() {
    rt.services().clear();  // a service may still write in the data dir
}

void headless_game::open(const std::string& scene, int frames, float seconds) {
    rt.scenes().open(scene);
    run(frames, seconds);
}

void headless_game::run(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) rt.frame(seconds);
}

bool headless_game::current_is(const std::string& scene) {
    // With no current scene yet the answer is false, for any name.
    return rt.scenes().current() && rt.scenes().current()->name() == scene;
}

namespace {
engine::game_object* find_in(engine::game_object& o, const std::string& name) {
    if (o.name() == name) return &o;
    for (const auto& child : o.children())
        if (auto* found = find_in(*child, name)) return found;
    return nullptr;
}
}  // namespace

// The scenes' own root lists, not runtime::open_roots(), which makes a list.
std::array<engine::scene*, 2> headless_game::open_scenes() {
    // Only the first entry can be null; the kept scene is taken by address.
    return {rt.scenes().current(), &rt.scenes().kept()};
}

engine::game_object* headless_game::find(const std::string& name) {
    for (engine::scene* scene : open_scenes())
        if (scene)
            for (const auto& root : scene->roots())
                if (auto* found = find_in(*root, name)) return found;
    return nullptr;
}

menu_game::menu_game(const std::string& name, const headless_options& options)
    : headless_game(name, options) {
    open(game_scenes::first_scene, 60);
}

}  // namespace harness
