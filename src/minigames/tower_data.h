#pragma once
// The tower of the jump game as data (levels/Mini_game_1.json): the rows of platforms, each row's
// platforms every third column of half a unit (its residue, 0 to 2) with spikes on the column that
// a wrong hop reaches, the five start points above the first row, and the finish height. A file with
// pieces missing or points off the piece is refused with what is wrong.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

struct tower_level {
    float row_height = 2.5f;
    float finish_height = 47;
    std::array<engine::vec2, 5> start_pos{};
    std::vector<int> rows;  // residue of each row's platform columns, from the bottom
};

struct tower_load {
    std::optional<tower_level> level;
    std::string problem;
};

tower_load read_tower(std::string_view json_text);
tower_load load_tower(const std::string& scene_name);
