#pragma once
// The random course: at the start it shows 8 of its 13 platforms, each once, in random order 16 units
// apart, with time bonuses on the 2nd, 4th and 6th, and puts the hero at the start.
#include <vector>

#include "minigames/game.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

class Game_3 : public Game {
  public:
    static constexpr int placed = 8;
    static constexpr float spacing = 16;

    engine::handle<engine::game_object> hero;
    engine::vec3 start_pos{};
    std::vector<engine::handle<engine::game_object>> platform;
    std::vector<engine::handle<engine::game_object>> gift;  // gift[i] belongs to platform[i]
    std::vector<int> list_platform;

    void Start_Game() override;
};
