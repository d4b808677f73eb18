#pragma once
// The feel of a course hero's moves: the picture squashes when it lands and stretches when it jumps,
// a puff of dust at its feet, the screen shakes when it dies, a save flag turns gold when reached.
// Every part is optional; a hero without them plays the same.
#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

#include "minigames/screen_shake.h"

struct Hero_juice {
    engine::handle<engine::animator> squash;   // on the hero's picture: "Jump", "Land", "Death"
    engine::handle<engine::game_object> dust;  // a puff with an animator state "Puff"
    engine::handle<Screen_shake> shake;
    engine::sprite_ref reached_flag;

    void jumped() const;
    void landed(engine::vec2 feet) const;
    void died(engine::vec2 at) const;
    void saved(engine::game_object& area) const;
    void puff(engine::vec2 at) const;
};

// The animation states the squash and the puff play.
void add_squash_states(engine::animator& a);
void add_puff_state(engine::animator& a);
