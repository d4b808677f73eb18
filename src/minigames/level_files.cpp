// The level and layout files as the game's assets hold them. Reading and checking the text is apart
// (course_data.cpp, tower_data.cpp, the *_layout.cpp files), so the readers can be tried on any bytes
// without a running game.
#include <optional>
#include <string>

#include "minigames/course_data.h"
#include "minigames/layout_reading.h"
#include "minigames/tower_data.h"
#include "platform/engine/runtime.h"

std::optional<std::string> level_text(const std::string& scene_name) {
    if (!engine::runtime::has_current()) return std::nullopt;
    return engine::runtime::current().resources().text("levels/" + scene_name);
}

course_load load_course(const std::string& name) {
    course_load out;
    const std::string path = "levels/" + name;
    const auto text = level_text(name);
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
    const auto text = level_text(scene_name);
    if (!text) return {std::nullopt, path + ".json is missing"};
    tower_load out = read_tower(*text);
    if (!out.level) out.problem = path + ".json: " + out.problem;
    return out;
}
