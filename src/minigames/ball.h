#pragma once
// A balloon of the balloons game: launched from below with what it carries, it rises straight up at
// its speed; a touch pops it for points (a gift more, a bomb less); the top of the field takes it
// away unscored.
#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/pointer_target.h"

class Ball : public engine::ui::pointer_target {
  public:
    static constexpr float hide_delay = 0.4f;

    engine::handle<engine::animator> ball_a, bomb_a, gift_a;
    bool gift = false;
    bool bomb = false;
    bool stop = false;
    bool start_bomb = false;  // what it carries in the first two waves (scene values)
    bool start_gift = false;
    float speed = 4;
    engine::vec3 movement{0, 1, 0};
    engine::vec2 startPos{};
    engine::handle<engine::sprite_renderer> hero;  // the portrait on its third child

    void on_created() override;
    void on_visible() override { StartBall(); }
    void fixed_update() override;
    void on_pointer_down() override { Click_ball(); }
    void on_trigger_enter(engine::game_object& other) override;

    void StartBall();
    void Click_ball();
};
