#pragma once
// Planet defence: meteorites from five launchers, never the same one twice in a row, faster as the
// clock runs down (1, 0.9, 0.8, 0.7 s), and a special one at each change of pace.
#include <array>

#include "minigames/game.h"
#include "minigames/pool.h"
#include "platform/engine/handle.h"
#include "platform/engine/sprite_renderer.h"

class Game_5 : public Game {
  public:
    static constexpr int launchers = 5;
    static constexpr int special = 5;  // resp_pool[5]
    static constexpr int max_draws = 1000;

    std::array<engine::handle<Pool>, 6> resp_pool{};
    float spawn = 0;
    int prev_resp = 0;
    engine::handle<engine::sprite_renderer> hero;

    void on_created() override;
    void Start_Game() override;
    void End_Game() override;
    void Spanw();
    // Seconds between launches for a clock value; single precision, as the pace test compares.
    static float interval_for(int seconds_left);
};
