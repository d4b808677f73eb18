#pragma once
// Paces a run of ticks evenly over game time, as the count-ups want: a gain of N is N ticks over
// about two seconds. Ticks closer together than a frame come several to a frame, so a gain of 200
// still takes two seconds, not 200 frames.
#include <cmath>

#include "platform/engine/runtime.h"

class tick_pacer {
  public:
    void start(float interval) {
        interval_ = interval;
        started_ = now();
        done_ = 0;
    }
    // The ticks due since the last call (at least one: the caller is woken by its routine).
    int due() {
        const long long reached = static_cast<long long>(std::floor((now() - started_) / interval_ + 1e-6));
        const long long count = reached - done_ > 1 ? reached - done_ : 1;
        done_ += count;
        return static_cast<int>(count);
    }
    float interval() const { return interval_; }

  private:
    static double now() { return engine::runtime::current().time().time; }
    float interval_ = 1;
    double started_ = 0;
    long long done_ = 0;
};
