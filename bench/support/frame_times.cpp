/*
 * Times single frames on the steady wall clock and on the calling thread's CPU clock, and boils
 * the samples down to benchmark counters. time_frame takes one pair of readings; a frame_series
 * keeps the samples of one clock and works out each figure afresh when asked; frame_times reports
 * two such series side by side. With no samples the figures are 0 and report sets no counter.
 */
#include "support/frame_times.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace bench {

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

frame_time time_frame(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = thread_cpu_ms();
    frame();
    // Braced initialisers run left to right, so the wall clock is read before the CPU clock.
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            thread_cpu_ms() - cpu_start};
}

// Needs at least one sample: with none, size() - 1 would wrap round and there would be nothing to
// return.
double frame_series::at_share(std::size_t per_hundred) const {
    std::vector<double> sorted = ms_;
    // Of 200 samples, 99 per hundred picks index 198, the second largest; of 4, 50 picks index 2,
    // the upper of the middle two.
    const auto at =
        sorted.begin() + static_cast<long>(std::min(sorted.size() - 1, sorted.size() * per_hundred / 100));
    // Puts just this one place in order, in a copy, so ms_ keeps its own.
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at;
}

double frame_series::mean() const {
    return ms_.empty() ? 0 : std::accumulate(ms_.begin(), ms_.end(), 0.0) / static_cast<double>(ms_.size());
}

double frame_series::median() const {
    return ms_.empty() ? 0 : at_share(50);
}

double frame_series::p99() const {
    return ms_.empty() ? 0 : at_share(99);
}

double frame_series::worst() const {
    return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end());
}

double frame_series::share_over(double ms) const {
    if (ms_.empty()) return 0;
    // Strictly over: a frame of exactly `ms` is not counted.
    const auto over = std::count_if(ms_.begin(), ms_.end(), [ms](double m) { return m > ms; });
    return static_cast<double>(over) / static_cast<double>(ms_.size());
}

void frame_series::report(benchmark::State& state, const std::string& prefix) const {
    if (ms_.empty()) return;
    state.counters[prefix + "median_ms"] = median();
    state.counters[prefix + "p99_ms"] = p99();
    state.counters[prefix + "worst_ms"] = worst();
}

void frame_times::report(benchmark::State& state) const {
    if (wall_.size() == 0) return;
    state.counters["mean_ms"] = wall_.mean();
    state.counters["worst_ms"] = wall_.worst();
    state.counters["p99_ms"] = wall_.p99();
    state.counters["over_8ms"] = wall_.share_over(8);
    state.counters["mean_cpu_ms"] = cpu_.mean();
    state.counters["worst_cpu_ms"] = cpu_.worst();
    state.counters["over_8ms_cpu"] = cpu_.share_over(8);
}

}  // namespace bench
