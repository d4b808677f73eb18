#pragma once
// The balloons game: a balloon launched every second, 14 to a wave, each wave its own pace; in the
// first two waves the scene decides what each carries, from the third the dice do.
#include <array>

#include "minigames/ball.h"
#include "minigames/game.h"
#include "platform/engine/handle.h"

class Game_1 : public Game {
  public:
    static constexpr int balls = 15;
    static constexpr int wave = 14;  // launches per wave: the fifteenth balloon is never used

    engine::handle<engine::game_object> mass_ball;
    std::array<engine::handle<Ball>, balls> ball{};
    int resp_count = 0;
    int round = 0;

    void on_created() override;
    void Start_Game() override;
    void End_Game() override;
    void Spanw();
};
