#pragma once

#include "sound.h"

namespace asset_gen {

// Cue 0: the calm, cheerful menu tune. Cue 1: the upbeat mini-game tune.
// Both are whole bars long and loop without a seam.
Sound compose_menu_music();
Sound compose_game_music();

}  // namespace asset_gen
