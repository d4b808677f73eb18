#pragma once
// A gift or a bomb on the crossbow's target (pooled): it appears at the rim and rides round with the
// target; an arrow takes it for its score (negative for bombs); a newer item arriving on it pushes it
// off.
#include "minigames/pool_obj.h"
#include "platform/engine/animation.h"

class Gift_Bomb_obj : public Pool_obj {
  public:
    static constexpr float arm_delay = 0.2f;

    int score = 2;                           // scene value: positive for gifts, negative for bombs
    engine::handle<engine::animator> anima;  // "Add", "Boom"

    void on_created() override;
    void on_visible() override;
    void on_trigger_enter(engine::game_object& other) override;
    void Hit() override;
};
