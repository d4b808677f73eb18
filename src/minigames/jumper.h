#pragma once
// The hero of the tower: it hops up and to one side from platform to platform; a platform's catch
// area snaps it on top, deadly bodies send it up to ten platforms back, the finish wins.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/sprite_renderer.h"

class Jumper : public engine::component {
  public:
    static constexpr float up_impulse = 10;
    static constexpr float side_impulse = 2.85f;
    static constexpr float side_delay = 0.1f;
    static constexpr float ground_delay = 0.5f;
    static constexpr int back_on_death = 10;
    static constexpr float finish_height = 47;

    engine::handle<engine::physics::rigid_body> rgb;
    engine::vec2 stop{0, 0};
    bool isGround = true;
    bool finish = false;
    bool left = false;
    std::vector<engine::handle<engine::game_object>> save_pos;
    int new_pos = 0;
    engine::handle<engine::sprite_renderer> hero;
    // The platform the last death returned to (none before any was recorded).
    engine::handle<engine::game_object> returned_to;

    void on_created() override;
    void on_visible() override;
    void Jump(bool new_left);
    void on_trigger_enter(engine::game_object& other) override;
    void on_contact_enter(engine::game_object& other) override;
    void Death();
    void End_Game();
    // 100 - (47 - y) * 2 truncated toward zero, kept to 0..100.
    static int progress_at(float y);

  private:
    bool ended_ = false;
};
