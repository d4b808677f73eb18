#pragma once
// The climbing hero: it walks right on its own; each release of the touch puts a crate under it and
// lifts it a unit, so a stack carries it over the walls. A platform just above its head blocks the
// stack.
#include <optional>
#include <vector>

#include "minigames/course_hero.h"
#include "platform/engine/object_template.h"

#include "minigames/box.h"

class HeroBox : public Course_hero {
  public:
    static constexpr int tap_sound = 2;
    static constexpr float head = 0.45f;       // the ray starts this far above the hero's centre
    static constexpr float head_room = 0.06f;  // and looks this far up

    float speed = 4;
    std::optional<engine::object_template> box;  // the crate, a template of the scene
    engine::handle<engine::game_object> crates;  // where crates are put (the world)
    std::vector<engine::handle<Box>> boxMass;

    void on_created() override;
    void fixed_update() override;
    void Stop() override;
    void Jump();

  protected:
    void halt_for_death() override;
    bool sounds_ignored_death() const override { return true; }

  private:
    bool blocked_above() const;
};
