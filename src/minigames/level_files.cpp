// The courses and the tower as the game's assets hold them. Reading and checking the text is apart
// (course_data.cpp, tower_data.cpp), so the readers can be tried on any bytes without a running game.
#include <optional>
#include <string>

#include "minigames/course_data.h"
#include "minigames/tower_data.h"
#include "platform/engine/runtime.h"

course_load load_course(const std::string& name) {
    course_load out;
    const std::string path = "levels/" + name;
    const auto text =
        engine::runtime::has_current() ? engine::runtime::current().resources().text(path) : std::nullopt;
    if (!text) {
        out.problem = path + ".json is missing";
        return out;
    }
    out = read_course(*text);
    if (out.course) {
        if (auto problem = check_course(*out.course); !problem.empty()) {
            out.course.reset();
            out.problem = problem;
        }
    }
    if (!out.course) out.problem = path + ".json is refused: " + out.problem;
    return out;
}

tower_load load_tower(const std::string& scene_name) {
    const std::string path = "levels/" + scene_name;
    const auto text =
        engine::runtime::has_current() ? engine::runtime::current().resources().text(path) : std::nullopt;
    if (!text) return {std::nullopt, path + ".json is missing"};
    tower_load out = read_tower(*text);
    if (!out.level) out.problem = path + ".json: " + out.problem;
    return out;
}
