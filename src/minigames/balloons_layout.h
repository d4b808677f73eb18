#pragma once
// The balloons' layout (levels/Mini_game_0.json): how much of the sky the camera shows, where the
// balloons start below it and are taken off above it, and each of the fifteen balloons' lane and what
// it carries in the first two waves.
#include <array>
#include <string_view>

#include "minigames/game_1.h"
#include "minigames/layout_reading.h"

struct balloon_place {
    float x = 0;
    bool gift = false;  // start_gift
    bool bomb = false;  // start_bomb
};

struct balloons_layout {
    static constexpr float balloon_width = 1.5f;
    float view = 8;          // half the height the camera shows
    float launch_y = -9.6f;  // just below the view
    float top_y = 9.6f;      // the "Death" line just above it
    std::array<balloon_place, Game_1::balls> balloons{};
};

layout_load<balloons_layout> read_balloons_layout(std::string_view json_text);
