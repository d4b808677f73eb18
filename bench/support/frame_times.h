#pragma once
// What the frame benchmarks report of a run of frames: each frame timed on the wall clock and on the
// main thread's own CPU clock (which a busy machine's preemptions leave out), summed up as counters.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

double thread_cpu_ms();

struct frame_time {
    double wall_ms = 0;
    double cpu_ms = 0;
};

// Runs `frame` once, timed on both clocks.
frame_time time_frame(const std::function<void()>& frame);

// Frame times on one clock, in milliseconds.
class frame_series {
  public:
    void add(double ms) { ms_.push_back(ms); }
    std::size_t size() const { return ms_.size(); }
    double mean() const;
    double median() const;
    double p99() const;
    double worst() const;
    double share_over(double ms) const;
    // Sets the counters median_ms, p99_ms and worst_ms, each name after `prefix`.
    void report(benchmark::State& state, const std::string& prefix = "") const;

  private:
    double at_share(std::size_t per_hundred) const;
    std::vector<double> ms_;
};

// Both clocks of a run, reported as the software-renderer frame benchmarks' counters: on the wall
// clock `mean_ms`, `worst_ms`, `p99_ms` and `over_8ms` (the share of frames slower than 8 ms); on the
// CPU clock `mean_cpu_ms`, `worst_cpu_ms` and `over_8ms_cpu`.
class frame_times {
  public:
    void add(frame_time t) {
        wall_.add(t.wall_ms);
        cpu_.add(t.cpu_ms);
    }
    void report(benchmark::State& state) const;

  private:
    frame_series wall_, cpu_;
};

}  // namespace bench
