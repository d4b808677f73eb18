#include "minigames/course_bot.h"

#include <cstdio>

namespace course_test {

std::string course_scene::script() const {
    std::string out;
    long at = 1;
    char line[64];
    for (const finger_event& e : pattern) {
        if (e.frame > at) {
            std::snprintf(line, sizeof line, "wait %.4f\n", static_cast<double>(e.frame - at) / 60.0);
            out += line;
        }
        out += e.down ? "press Click_Game\n" : "release Click_Game\n";
        at = e.frame;
    }
    return out;
}

}  // namespace course_test
