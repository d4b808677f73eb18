#pragma once
// The flying hero: it flies right at a steady speed under its own light gravity; each release of the
// touch flaps it up.
#include "minigames/course_hero.h"

class FlappyBird : public Course_hero {
  public:
    static constexpr int flap_sound = 3;

    float jumpPower = 4;
    float speed = 4;
    float gravityScale = 0.25f;
    engine::vec2 moveVector{0, 0};

    void on_created() override;
    void on_visible() override;
    void fixed_update() override;

    void Speed_norm() override;
    void Stop() override;
    void Jump();

  protected:
    void halt_for_death() override { Stop(); }
    bool debounced_saves() const override { return false; }
};
