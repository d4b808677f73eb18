// libFuzzer target: the level files of the mini-games (the runner courses and the tower) take any
// bytes. What is accepted keeps the promises the scenes build on: sizes and counts within bounds,
// finite numbers, tower rows a hop apart; and the course check always comes to an answer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "minigames/course_data.h"
#include "minigames/game_2.h"
#include "minigames/tower_data.h"

namespace {
void check(bool holds) {
    if (!holds) std::abort();
}

bool within(engine::vec2 p, float limit) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= limit && std::abs(p.y) <= limit;
}

void check_items(const std::vector<course_item>& items, std::size_t& total) {
    for (const course_item& it : items) {
        ++total;
        check(within(it.at, course_limits::max_coordinate));
        check(within(it.size, course_limits::max_size) && it.size.x > 0 && it.size.y > 0);
    }
}

// A piece's items stay within its 16 units (give or take the reader's rounding allowance).
void check_inside_piece(const std::vector<course_item>& items) {
    for (const course_item& it : items)
        check(it.at.x - it.size.x / 2 >= -0.01f &&
              it.at.x + it.size.x / 2 <= course_limits::piece_width + 0.01f);
}

void read_as_course(std::string_view text) {
    const course_load load = read_course(text);
    check(load.course.has_value() == load.problem.empty());
    if (!load.course) return;
    const course_data& c = *load.course;
    check(within(c.start, course_limits::max_coordinate));
    check(c.pieces.size() <= course_limits::max_pieces);
    std::size_t total = 0;
    check_items(c.items, total);
    for (const course_piece& p : c.pieces) {
        check_items(p.items, total);
        check_inside_piece(p.items);
        check(p.harder.size() <= course_limits::max_harder);
        for (const auto& harder : p.harder) {
            check_items(harder, total);
            check_inside_piece(harder);
        }
        if (p.gift) check(within(*p.gift, course_limits::piece_width * 4));
    }
    check(total <= course_limits::max_items);
    (void)check_course(c);
}

void read_as_tower(std::string_view text) {
    const tower_load load = read_tower(text);
    check(load.level.has_value() == load.problem.empty());
    if (!load.level) return;
    const tower_level& t = *load.level;
    check(std::isfinite(t.row_height) && t.row_height > 0 && std::isfinite(t.finish_height));
    check(t.rows.size() >= 2);
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        check(t.rows[i] >= 0 && t.rows[i] <= 2);
        if (i > 0) check(t.rows[i] != t.rows[i - 1]);
    }
    for (const engine::vec2 p : t.start_pos)
        check(std::abs(p.x) <= Game_2::piece_width / 2 && p.y >= 0 && p.y <= t.row_height);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    read_as_course(text);
    read_as_tower(text);
    return 0;
}
