#include "app/game_app.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <time.h>
#include <unistd.h>

#include "app/build_settings.h"
#include "app/platform_services.h"
#include "app/script_runner.h"
#include "app/subsystem_commands.h"
#include "menu/localization_table.h"
#include "platform/desktop/data_dir.h"
#include "platform/desktop/web_browser.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/media_decoders.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window_backend.h"
#include "scenes/game_scenes.h"

namespace app {

namespace {
volatile std::sig_atomic_t interrupted = 0;
void on_interrupt(int) {
    interrupted = 1;
}

std::string find_asset_dir(const options& opts) {
    if (!opts.asset_dir.empty()) return opts.asset_dir;
    if (const char* env = std::getenv("ZELK_ASSET_DIR")) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Beside the program in a build tree; an installed copy keeps them at the same place relative
        // to its program, whatever the prefix.
        for (const auto& dir : {exe.parent_path() / "assets",
                                (exe.parent_path() / ZELK_RELATIVE_ASSET_DIR).lexically_normal()}) {
            std::error_code missing;
            if (std::filesystem::is_directory(dir, missing)) return dir.string();
        }
    }
    return ZELK_DEFAULT_ASSET_DIR;
}

long peak_resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

long long epoch_microseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Milliseconds since the process started, as the kernel counts it (to its clock tick).
double since_process_start_ms() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (now.tv_sec + now.tv_nsec * 1e-9 - started) * 1000.0;
}

// --report-startup: wraps the backend and tells when the first frame and the menu's first frame were
// shown, and the peak resident memory at the end. The epoch stamps let a launcher measure from its
// own clock.
class startup_reporter : public platform::backend {
  public:
    explicit startup_reporter(std::unique_ptr<platform::backend> inner) : inner_(std::move(inner)) {}
    ~startup_reporter() override {
        std::fprintf(stderr, "startup longest_frame_ms=%.1f longest_frame_scene=%s\n", longest_ms_,
                     longest_scene_.c_str());
        std::fprintf(stderr, "startup peak_rss_kb=%ld\n", peak_resident_kb());
    }

    const char* name() const override { return inner_->name(); }
    float next_frame_seconds() override { return inner_->next_frame_seconds(); }
    bool pump_events(engine::runtime& rt) override {
        frame_began_ = std::chrono::steady_clock::now();
        const bool open = inner_->pump_events(rt);
        pumped_ = std::chrono::steady_clock::now();
        return open;
    }
    bool screenshot(engine::runtime& rt, const std::string& file) override {
        return inner_->screenshot(rt, file);
    }
    void present(engine::runtime& rt) override {
        const auto stepped = std::chrono::steady_clock::now();
        inner_->present(rt);
        // A frame is its input, its step and its drawing; a script's own work between frames is not.
        const auto ms = [](auto from, auto to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        const auto now = std::chrono::steady_clock::now();
        const double frame_ms = ms(frame_began_, now);
        ++frames_;
        // ZELK_BENCH_TRACE=1: each slow frame, split into the game's step and the drawing with the
        // present (which waits for the next screen refresh, so a frame under 20 ms is not slow).
        if (trace_ && frame_ms > 20)
            std::fprintf(stderr,
                         "startup slow frame %ld scene=%s: %.1f ms (step %.1f, draw and present %.1f)\n",
                         frames_, rt.scenes().current() ? rt.scenes().current()->name().c_str() : "none",
                         frame_ms, ms(pumped_, stepped), ms(stepped, now));
        if (frame_ms > longest_ms_) {
            longest_ms_ = frame_ms;
            longest_scene_ = rt.scenes().current() ? rt.scenes().current()->name() : "none";
        }
        if (!first_frame_) {
            first_frame_ = true;
            std::fprintf(stderr, "startup first_frame_ms=%.1f first_frame_epoch_us=%lld\n",
                         since_process_start_ms(), epoch_microseconds());
        }
        const auto* scene = rt.scenes().current();
        if (!main_menu_ && scene && scene->name() == "Main") {
            main_menu_ = true;
            std::fprintf(stderr, "startup main_menu_ms=%.1f main_menu_epoch_us=%lld\n",
                         since_process_start_ms(), epoch_microseconds());
        }
    }

  private:
    std::unique_ptr<platform::backend> inner_;
    bool first_frame_ = false;
    bool main_menu_ = false;
    std::chrono::steady_clock::time_point frame_began_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point pumped_ = frame_began_;
    long frames_ = 0;
    const bool trace_ = std::getenv("ZELK_BENCH_TRACE") != nullptr;
    double longest_ms_ = 0;
    std::string longest_scene_ = "none";
};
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
    platform::install_media_decoders(rt.resources());
    // Read before any scene, so even the first scene's texts are in a language; English until the
    // menu applies the device's or the stored one.
    localization_table::Read();
    if (opts.seed)
        rt.random().seed(*opts.seed);
    else
        rt.random().seed(
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (opts.clock)
        rt.clock().fix(*opts.clock);
    else if (opts.headless)
        rt.clock().fix(std::chrono::system_clock::now());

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
    const std::string font_dir = runtime_->resources().root() + "/fonts";
    if (opts_.headless) {
        backend_ = std::make_unique<platform::headless_backend>(font_dir, opts_.width, opts_.height);
    } else {
        platform::sdl_window_backend::config cfg;
        cfg.width = opts_.width;
        cfg.height = opts_.height;
        // A script plays the same frames as headless, only at the pace of a real screen.
        cfg.stepped = !opts_.script.empty();
        cfg.font_dir = font_dir;
        std::string error;
        backend_ = platform::sdl_window_backend::open(cfg, error);
        if (!backend_) {
            std::fprintf(stderr, "zelk: %s (try --headless)\n", error.c_str());
            return 2;
        }
        if (auto audio = platform::sdl_audio_device::open()) runtime_->set_audio(std::move(audio));
        // A window means a desktop with a browser for the privacy-policy page.
        platform::install_desktop_web_page();
    }
    if (opts_.report_startup) backend_ = std::make_unique<startup_reporter>(std::move(backend_));
    // Scripts and headless runs have no outside network to count on: their probes stay on this machine.
    install_platform_services(*runtime_, opts_.headless || !opts_.script.empty());
    if (!opts_.headless) install_desktop_notifications(*runtime_);
    runtime_->scenes().open(game_scenes::first_scene);
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
    return opts_.script.empty() ? run_loop() : run_script();
}

int game_app::run_script() {
    // "-": the lines come from standard input as a driver writes them, each answered on standard output.
    const bool piped = opts_.script == "-";
    std::ifstream file;
    if (!piped) {
        file.open(opts_.script);
        if (!file) {
            std::fprintf(stderr, "zelk: cannot read the script %s\n", opts_.script.c_str());
            return 2;
        }
    }
    script_runner runner(
        *runtime_, [this] { step(); }, backend_->next_frame_seconds());
    runner.add_command("screenshot", [this](const std::vector<std::string>& words, const std::string&) {
        if (words.size() != 2) return std::string("screenshot needs a file");
        return backend_->screenshot(*runtime_, words[1]) ? std::string()
                                                         : std::string("cannot write " + words[1]);
    });
    register_subsystem_commands(runner, *runtime_);
    const int code = piped ? runner.run(std::cin, "stdin", &std::cout) : runner.run(file, opts_.script);
    // The script's end closes the game as a player would.
    if (!runtime_->quit_requested()) runtime_->application_quit();
    return code != 0 ? code : runtime_->exit_code();
}

int game_app::run_loop() {
    if (!opts_.headless) {
        // The window paces itself (vsync, or its own limiter).
        while (!runtime_->quit_requested()) step();
        return runtime_->exit_code();
    }
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    while (!runtime_->quit_requested()) {
        step();
        next += std::chrono::microseconds(static_cast<long>(backend_->next_frame_seconds() * 1e6));
        std::this_thread::sleep_until(next);
    }
    return runtime_->exit_code();
}

}  // namespace app
