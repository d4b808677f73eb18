#pragma once
// The crossbow's target: it turns in the middle of the field showing the player's hero, at its
// direction (rot) times the pace the clock sets (speed).
#include "platform/engine/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/sprite_renderer.h"

class Target : public engine::component {
  public:
    int rot = 90;  // degrees a second before speed; -90 turns the other way
    float speed = 1.2f;
    engine::handle<engine::animator> anima;        // "Hit"
    engine::handle<engine::sprite_renderer> hero;  // on its first child

    void on_created() override;
    void fixed_update() override;
    void on_trigger_enter(engine::game_object& other) override;
};
