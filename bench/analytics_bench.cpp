// The analytics sink's cost on the main thread, per event: recording it (log_event) and recording it
// with the write that the pump makes (the worst case, one event in a frame), beside a plain
// fprintf-and-flush of the same line as the baseline.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/desktop/analytics_file.h"

namespace {

// A folder of this process's own for one benchmark's files, removed with them at its end: the events
// of a run add up to hundreds of megabytes.
struct bench_dir {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zelk-analytics-bench-" + std::to_string(::getpid()));
    bench_dir() { std::filesystem::create_directories(path); }
    ~bench_dir() { std::filesystem::remove_all(path); }
    bench_dir(const bench_dir&) = delete;
    bench_dir& operator=(const bench_dir&) = delete;
};

std::string now() {
    return "2027-01-05T21:07:03Z";
}

void BM_log_event(benchmark::State& state) {
    const bench_dir dir;
    platform::analytics_file file(dir.path.string(), &now);
    int i = 0;
    for (auto _ : state) {
        file.log_event("BuyChest_" + std::to_string(i++ % 5));
        if (i % 60 == 0) {
            state.PauseTiming();
            file.flush();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_log_event);

void BM_log_event_and_write(benchmark::State& state) {
    const bench_dir dir;
    platform::analytics_file file(dir.path.string(), &now);
    int i = 0;
    for (auto _ : state) {
        file.log_event("BuyChest_" + std::to_string(i++ % 5));
        file.flush();
    }
}
BENCHMARK(BM_log_event_and_write);

void BM_baseline_fprintf_flush(benchmark::State& state) {
    const bench_dir dir;
    std::FILE* f = std::fopen((dir.path / "baseline.jsonl").c_str(), "ab");
    int i = 0;
    for (auto _ : state) {
        std::fprintf(f, "{\"time\":\"%s\",\"name\":\"BuyChest_%d\",\"parameters\":{}}\n", now().c_str(),
                     i++ % 5);
        std::fflush(f);
    }
    std::fclose(f);
}
BENCHMARK(BM_baseline_fprintf_flush);

}  // namespace

BENCHMARK_MAIN();
