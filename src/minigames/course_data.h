#pragma once
// A runner course as authored in assets/levels: the pieces of the world (ground, platforms, deadly
// areas, walls, save points, the finish) and, for the random course, the platforms it picks from.
// The file comes from outside the code, so reading it checks every value and size, and a course whose
// finish cannot be reached is refused before the scene is built.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

enum class course_kind {
    ground,    // solid, tagged "Platform": stood on
    platform,  // solid, tagged "Platform": stood on (a floating one)
    death,     // trigger, tagged "Death": spikes, pits, floor and sky of the flying course
    wall,      // solid block with a deadly face, tagged "Platform": climbed over with crates
    pillar,    // trigger, tagged "Platform": flown around
    ceiling,   // solid, tagged "Platform": stops the crate stack under it
    save,      // trigger band, tagged "Save": at is where the hero comes back
    finish,    // trigger band, tagged "Finish"
    crash,     // a platform that breaks under the hero (`Crash`)
    blink,     // a platform that comes and goes (`Disappearing_platform`)
    cloud,     // scenery
};

struct course_item {
    course_kind kind = course_kind::ground;
    engine::vec2 at{};    // centre, world units
    engine::vec2 size{};  // width and height, world units
};

// One platform of the random course: items in its own frame, from x 0 to course_limits::piece_width.
// `harder` holds the same platform made harder, step by step (wider gaps, longer spikes, taller
// thorns, narrower stones): the random course shows the harder ones farther along.
struct course_piece {
    std::vector<course_item> items;
    std::vector<std::vector<course_item>> harder;
    std::optional<engine::vec2> gift;  // where its time bonus floats
};

enum class course_controller { Runner, FlappyBird, HeroBox };

struct course_data {
    course_controller controller = course_controller::Runner;
    engine::vec2 start{};
    std::vector<course_item> items;
    std::vector<course_piece> pieces;  // only the random course has them
};

struct course_load {
    std::optional<course_data> course;
    std::string problem;  // why it was refused, when it was
};

namespace course_limits {
inline constexpr std::size_t max_items = 600;
inline constexpr std::size_t max_pieces = 32;
inline constexpr float max_coordinate = 5000;
inline constexpr float max_size = 1000;
inline constexpr std::size_t max_harder = 3;  // harder versions of one piece
inline constexpr float piece_width = 16;      // the random course puts its pieces 16 units apart
}  // namespace course_limits

// Reads the JSON text of a course; nothing is trusted: kinds, sizes, counts and numbers are checked.
course_load read_course(std::string_view json_text);
// Whether the hero of the course can reach its finish; empty when it can, else what stops it.
std::string check_course(const course_data& course);
// Reads "levels/<name>" from the game's assets and checks it.
course_load load_course(const std::string& name);
