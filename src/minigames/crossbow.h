#pragma once
// The crossbow: pressing the field draws it (power 0 to 3 over 0.3 s); letting go at full draw
// shoots an arrow, earlier lets it down.
#include "minigames/pool.h"
#include "platform/engine/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"

class Crossbow : public engine::component {
  public:
    static constexpr int full_power = 3;
    static constexpr float power_step = 0.1f;

    engine::handle<Pool> arrows_pool;
    engine::handle<engine::animator> anima;  // "Idle", "Prep", "Shot"
    int power = 0;

    void on_created() override;
    void Down_click();
    void Up_click();
};
