// Start-up cost of the real game: the CPU time of a headless boot to the main menu and quit, for this
// build's zelk and, side by side in the same run, a baseline binary (ZELK_BASELINE=/path/to/old/zelk);
// and the PNG decodes of a boot and of a second opening of "Main".
//   build/bench/boot_bench [--benchmark_repetitions=N]
//   ZELK_BASELINE=/tmp/old/build/zelk build/bench/boot_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/platform_services.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/sdl/media_decoders.h"
#include "scenes/game_scenes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path work_dir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "zelk-boot-bench-XXXXXX").string();
        return fs::path(::mkdtemp(pattern.data()) ? pattern : "/tmp");
    }();
    return dir;
}

// The acceptance suite's boot: the first scene opens "Load", which opens "Main" in the background.
fs::path boot_script() {
    const fs::path script = work_dir() / "boot.txt";
    std::ofstream(script) << "wait 0.2\nexpect scene Main\n";
    return script;
}

double number_after(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    return at == std::string::npos ? -1 : std::strtod(text.c_str() + at + key.size(), nullptr);
}

// One fresh first run of `zelk`; its user and system CPU time in seconds, and what it reported.
bool run_once(const std::string& zelk, double& cpu_seconds, std::string& report) {
    const fs::path data = work_dir() / "data";
    const fs::path log = work_dir() / "stderr.txt";
    fs::remove_all(data);
    std::vector<std::string> args{
        zelk,          "--headless", "--script", boot_script().string(), "--data-dir",
        data.string(), "--seed",     "7",        "--report-startup"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, zelk.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    cpu_seconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
                  usage.ru_stime.tv_usec * 1e-6;
    std::ifstream in(log);
    report.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

void headless_boot_cpu(benchmark::State& state, std::string zelk) {
    double longest = 0;
    for (auto _ : state) {
        double cpu = 0;
        std::string report;
        if (!run_once(zelk, cpu, report)) {
            state.SkipWithError(("the boot of " + zelk + " failed").c_str());
            return;
        }
        state.SetIterationTime(cpu);
        longest = std::max(longest, number_after(report, "longest_frame_ms="));
    }
    // The longest frame seen in any run; -1 for a binary that does not report it.
    state.counters["longest_frame_ms"] = longest;
}

// In-process, through the real decoders: what a boot decodes, and what a second "Main" adds.
void picture_decodes(benchmark::State& state) {
    engine::log::set_muted(true);
    const Save_json saved = Save::save;
    for (auto _ : state) {
        // Each boot as a fresh process's: the game's picture lookups of the last one are not kept.
        Resources_load::icon_hero_sprite = {};
        Resources_load::icon_box_sprite = {};
        Resources_load::background = {};
        engine::runtime rt;
        app::options opts;
        opts.headless = true;
        opts.seed = 7;
        opts.data_dir = (work_dir() / "inproc").string();
        fs::remove_all(opts.data_dir);
        if (!app::configure_runtime(rt, opts).empty()) {
            state.SkipWithError("the runtime could not be set up");
            return;
        }
        app::install_platform_services(rt);
        const auto until_main = [&] {
            for (int i = 0; i < 600; ++i) {
                rt.frame(1.0f / 60);
                if (rt.scenes().current() && rt.scenes().current()->name() == "Main") return;
            }
        };
        rt.scenes().open(game_scenes::first_scene);
        until_main();
        rt.frame(1.0f / 60);
        // What the workers were given counts too: waited for, not left out.
        rt.resources().finish_decoding();
        const auto boot = rt.resources().pictures_decoded();
        rt.scenes().open("Main");
        until_main();
        rt.frame(1.0f / 60);
        rt.resources().finish_decoding();
        state.counters["decodes_boot"] = static_cast<double>(boot);
        state.counters["decodes_second_main"] = static_cast<double>(rt.resources().pictures_decoded() - boot);
    }
    Save::save = saved;
    engine::log::set_muted(false);
}
BENCHMARK(picture_decodes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const std::string ours = (self.parent_path().parent_path() / "zelk").string();
    benchmark::RegisterBenchmark("headless_boot_cpu/this_build", headless_boot_cpu, ours)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    if (const char* baseline = std::getenv("ZELK_BASELINE"))
        benchmark::RegisterBenchmark("headless_boot_cpu/baseline", headless_boot_cpu, std::string(baseline))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(work_dir(), ec);
    return 0;
}
