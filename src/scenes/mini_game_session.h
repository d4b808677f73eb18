#pragma once
// The part every mini-game scene shares: the score bar with the clock and the pause and leave
// buttons, the floating points, the pause overlay, the leave question, the result panel with the
// active hero counting up its booty, and the doubled-reward panel. The game's own objects go under
// `play_field`, drawn beneath all of it.
#include "minigames/base_mini_game.h"
#include "platform/engine/game_object.h"

namespace game_scenes {

struct session_rules {
    int max_score = 50;
    bool end_time_win = false;  // the clock running out is a win (survival games)
};

struct mini_game_session {
    Base_miniGame& session;
    engine::game_object& play_field;
};

mini_game_session build_mini_game_session(engine::game_object& canvas, const session_rules& rules);

}  // namespace game_scenes
