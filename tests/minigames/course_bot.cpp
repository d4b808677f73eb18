/*
 * Writes the recorded finger events in order, one line each, with four decimals, so an x of 1.5 is
 * printed as 1.5000.
 */
#include "minigames/course_bot.h"

#include <cstdio>

namespace course_test {

std::string course_scene::script() const {
    std::string out;
    char line[64];
    for (const finger_event& e : pattern) {
        std::snprintf(line, sizeof line, "%s %.4f %.4f\n", e.down ? "press" : "release",
                      static_cast<double>(e.x), static_cast<double>(e.y));
        out += line;
    }
    return out;
}

}  // namespace course_test
