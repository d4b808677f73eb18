#pragma once
// The running hero: it runs right on its own; a press jumps and holding keeps boosting the jump
// (up to five boosts, 0.1 s apart), so a short tap hops and a long hold leaps.
#include "minigames/course_hero.h"

class Runner : public Course_hero {
  public:
    static constexpr float run_speed = 4.5f;
    static constexpr float boost_speed = 16;
    static constexpr float boost_every = 0.1f;
    static constexpr int max_boosts = 5;
    static constexpr int landing_sound = 10;
    static constexpr int jump_sound = 22;

    engine::vec2 stop_vector{0, 0};
    int jump_power = 0;
    bool isGround = true;

    void on_created() override;
    void fixed_update() override;
    void on_contact_enter(engine::game_object& other) override;
    void on_contact_exit(engine::game_object& other) override;

    void Stop() override;
    void Start_Jump();
    void Jump();
    void End_Jump();

  protected:
    void halt_for_death() override;
};
