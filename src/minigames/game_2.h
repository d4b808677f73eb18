#pragma once
// The tower's level logic: two identical level pieces, 7.5 units wide, leapfrog sideways so the
// tower goes on wherever the hero hops.
#include <array>

#include "minigames/game.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class Game_2 : public Game {
  public:
    static constexpr float piece_width = 7.5f;
    // Process-wide, like the bus.
    static inline engine::Event<> jump_event;
    static inline engine::Event<> death_event;

    engine::handle<engine::game_object> hero;
    std::array<engine::vec2, 5> start_pos{};
    engine::handle<engine::game_object> lv_1, lv_2;
    int active = 1;
    float move_lv_right = 0.74f, move_lv_left = -0.74f, new_lv_right = 4, new_lv_left = -4;
    engine::vec2 move{0, 0};

    void on_created() override;
    void Start_Game() override;
    void StartPos();
    void Check_lv();
    void On_death();

    static constexpr float hop_reach = 0.5f;  // a hop's sideways reach at the next row

  private:
    void place_other();
    void keep_covered(float x);
};
