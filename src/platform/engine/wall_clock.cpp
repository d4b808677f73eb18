/*
 * Gives the time as a base plus an offset: the base is the system clock until fix() is called, and
 * from then on a stored moment that follow_frames() advances. shift() changes only the offset, so
 * it works in both modes.
 */
#include "platform/engine/wall_clock.h"

#include <ctime>

namespace engine {

namespace {
wall_clock::time_point plus(wall_clock::time_point t, std::chrono::duration<double> d) {
    return t + std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
}
}  // namespace

wall_clock::time_point wall_clock::now() const {
    return plus(fixed_ ? fixed_now_ : std::chrono::system_clock::now(), offset_);
}

void wall_clock::fix(time_point start) {
    fixed_ = true;
    fixed_now_ = start;
    // Drops earlier shifts, so that now() starts exactly at the given moment.
    offset_ = {};
}

void wall_clock::follow_frames(double seconds) {
    if (fixed_) fixed_now_ = plus(fixed_now_, std::chrono::duration<double>(seconds));
}

void wall_clock::shift(std::chrono::duration<double> by) {
    offset_ += by;
}

std::string iso8601_utc(wall_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return out;
}

}  // namespace engine
