#pragma once
// The UTC wall clock the two real-time timers read. Stepped runs set it and let it follow the stepped
// frames; the device clock can be moved forward as a player would.
#include <chrono>
#include <string>

namespace engine {

class wall_clock {
  public:
    using time_point = std::chrono::system_clock::time_point;

    time_point now() const;
    // From now on the clock starts at `start` and advances only with follow_frames.
    void fix(time_point start);
    bool fixed() const { return fixed_; }
    void follow_frames(double seconds);
    // The device clock moves by this much (either direction).
    void shift(std::chrono::duration<double> by);

  private:
    bool fixed_ = false;
    time_point fixed_now_{};
    std::chrono::duration<double> offset_{0};
};

// "2027-01-05T21:10:00Z": ISO 8601 in UTC, to the second.
std::string iso8601_utc(wall_clock::time_point t);

}  // namespace engine
