#include "app/game_app.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/build_settings.h"
#include "app/script_runner.h"
#include "app/subsystem_commands.h"
#include "platform/desktop/data_dir.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_backend.h"
#include "scenes/game_scenes.h"

namespace app {

namespace {
volatile std::sig_atomic_t interrupted = 0;
void on_interrupt(int) { interrupted = 1; }

std::string find_asset_dir(const options& opts) {
    if (!opts.asset_dir.empty()) return opts.asset_dir;
    if (const char* env = std::getenv("ZELK_ASSET_DIR")) return env;
    std::error_code ec;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
    if (!ec && std::filesystem::is_directory(beside, ec)) return beside.string();
    return ZELK_DEFAULT_ASSET_DIR;
}
}  // namespace

std::string configure_runtime(engine::runtime& rt, const options& opts) {
    define_build_settings(rt.settings());
    std::string data_dir = opts.data_dir.empty() ? platform::default_data_dir() : opts.data_dir;
    if (data_dir.empty()) return "no private data directory could be found; pass --data-dir DIR";
    if (!platform::ensure_directory(data_dir)) return "cannot create the data directory " + data_dir;
    rt.set_data_dir(data_dir);
    rt.settings().load_file(data_dir + "/settings.json");
    rt.settings().load_environment();

    rt.resources().set_root(find_asset_dir(opts));
    if (opts.seed) rt.random().seed(*opts.seed);
    else rt.random().seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (opts.clock) rt.clock().fix(*opts.clock);
    else if (opts.headless) rt.clock().fix(std::chrono::system_clock::now());

    game_scenes::register_all(rt.scenes());
    return {};
}

game_app::game_app(const options& opts) : opts_(opts), runtime_(std::make_unique<engine::runtime>()) {}

game_app::~game_app() = default;

void game_app::step() {
    if (!backend_->pump_events(*runtime_) || interrupted) {
        if (!runtime_->quit_requested()) runtime_->application_quit();
        return;
    }
    runtime_->frame(backend_->next_frame_seconds());
    backend_->present(*runtime_);
}

int game_app::run() {
    const std::string problem = configure_runtime(*runtime_, opts_);
    if (!problem.empty()) {
        std::fprintf(stderr, "zelk: %s\n", problem.c_str());
        return 2;
    }
    if (!opts_.headless) std::fprintf(stderr, "zelk: the window is not built yet; running headless\n");
    backend_ = std::make_unique<platform::headless_backend>();
    runtime_->scenes().open(game_scenes::first_scene);
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
    return opts_.script.empty() ? run_loop() : run_script();
}

int game_app::run_script() {
    std::ifstream in(opts_.script);
    if (!in) {
        std::fprintf(stderr, "zelk: cannot read the script %s\n", opts_.script.c_str());
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script_runner runner(*runtime_, [this] { step(); }, backend_->next_frame_seconds());
    runner.add_command("screenshot", [this](const std::vector<std::string>& words, const std::string&) {
        if (words.size() != 2) return std::string("screenshot needs a file");
        return backend_->screenshot(*runtime_, words[1]) ? std::string()
                                                         : std::string("'screenshot' is not available in this build");
    });
    register_subsystem_commands(runner, *runtime_);
    const int code = runner.run(text.str(), opts_.script);
    // The script's end closes the game as a player would.
    if (!runtime_->quit_requested()) runtime_->application_quit();
    return code;
}

int game_app::run_loop() {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    while (!runtime_->quit_requested()) {
        step();
        next += std::chrono::microseconds(static_cast<long>(backend_->next_frame_seconds() * 1e6));
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace app
