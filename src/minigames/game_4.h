#pragma once
// The crossbow game: gifts and bombs appear on the turning target at a pace of 0.5 to 0.8 s; the
// clock speeds the target up and brings in bombs, of which every third draw turns into a gift.
#include "minigames/crossbow.h"
#include "minigames/game.h"
#include "minigames/pool.h"
#include "minigames/target.h"
#include "platform/engine/handle.h"

class Game_4 : public Game {
  public:
    engine::handle<Pool> gift_pool, bomb_pool;
    engine::handle<Target> target;
    engine::handle<Crossbow> crossbow;
    float spawn = 0;
    int chanse = 33;
    int count_bomb = 0;

    void Start_Game() override;
    void End_Game() override;
    void Check_rotate();
    void Spanw();
    // The target's pace and whether draw `a` (0 to 2) is a bomb draw, by the clock.
    static float speed_for(int seconds_left);
    static bool bomb_drawn(int seconds_left, int a);
    // Seconds to the next spawn for a draw of 5 to 8: a real division, 0.5 to 0.8.
    static float spawn_seconds(int draw) { return static_cast<float>(draw) / 10.0f; }
};
