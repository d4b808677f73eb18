#pragma once
// What the three course heroes share (`Runner`, `FlappyBird`, `HeroBox`): save points that record the
// way, deadly areas that send the hero back one save point after a second's pause, the finish that
// wins, and the progress in percent that the session turns into the score.
#include <vector>

#include "minigames/hero_juice.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/sprite_renderer.h"

class Course_hero : public engine::component {
  public:
    static constexpr float start_delay = 1.0f;  // the pause at the start and after each death
    static constexpr float save_debounce = 0.2f;
    static constexpr int death_sound = 21;

    std::vector<engine::vec3> save_pos;
    engine::handle<engine::physics::rigid_body> rgb;
    engine::handle<engine::sprite_renderer> hero;  // the active hero's picture, on the first child
    bool finish = false;
    bool stop = false;
    bool timerSave = false;
    Hero_juice juice;

    void on_created() override;
    void on_visible() override;
    void on_start() override;
    void on_trigger_enter(engine::game_object& other) override;

    virtual void Speed_norm();
    virtual void Stop();
    virtual void EndGame();
    void Death();
    int progress() const { return 11 * static_cast<int>(save_pos.size()) - 11; }

  protected:
    // The controller's own halt when it dies (step 2 of a death).
    virtual void halt_for_death() = 0;
    // `Runner` and `HeroBox` take a save point at most once in 0.2 s.
    virtual bool debounced_saves() const { return true; }
    // `HeroBox` sounds even a death it ignores.
    virtual bool sounds_ignored_death() const { return false; }
    engine::physics::rigid_body* body() const { return rgb.get(); }

  private:
    void take_save_point(engine::game_object& area);
    void reach_finish();
    engine::vec2 start_place_{};  // where a death with no save point sends the hero
    bool started_ = false;
};
