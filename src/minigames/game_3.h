#pragma once
// The random course: at the start it shows 8 of its 13 platforms, each once, in random order 16 units
// apart (x = 16, 32, ... 128), with time bonuses on the 2nd, 4th and 6th, and puts the hero at the
// start. On top of that the course grows harder with distance: a platform that comes in harder
// versions shows the version for its place, the easiest on the first places and the hardest on the
// last.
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
    // tiers[i]: the versions of platform[i], easiest first; none when it comes in one version only.
    std::vector<std::vector<engine::handle<engine::game_object>>> tiers;
    std::vector<int> list_platform;

    void Start_Game() override;
    // Which of `count` versions the platform at place `slot` (0 to 7) shows: the places are shared out
    // evenly, so with three versions places 0-2 show the first, 3-5 the second, 6-7 the third.
    static int tier_for(int slot, int count);
};
