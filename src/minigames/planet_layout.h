#pragma once
// Planet defence's layout (levels/Mini_game_4.json): how much of the sky the camera shows, the edges
// beyond it where what flew off is taken back, where the planet stands, the gun's magazine, and the
// five launchers and the special one (gifts only) with their places and their meteorites.
#include <array>
#include <string_view>
#include <vector>

#include "minigames/game_5.h"
#include "minigames/layout_reading.h"

struct planet_launcher {
    engine::vec2 at{};
    int meteorites = 4;
    std::vector<int> gifts;  // which of its meteorites, in launch order, carry a shield
};

struct planet_layout {
    static constexpr float planet_radius = 2.1f;
    float view = 8;
    layout_field edges{-9, 9, -10, 12.5f};
    engine::vec2 planet{0, -5.2f};
    int bullets = 6;
    std::array<planet_launcher, Game_5::launchers> launchers{};
    planet_launcher special;  // resp_pool[5]: every one of its meteorites is a gift
};

layout_load<planet_layout> read_planet_layout(std::string_view json_text);
