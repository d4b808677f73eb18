#pragma once

#include "asset_sink.h"

namespace asset_gen {

// MiniGame/: every object sprite of the eight mini-games, their backdrops and card tables.
void make_minigame_sprites(Asset_sink& sink);
// MiniGame/Icon_*: the chooser pictures, one per kind of game.
void make_minigame_icons(Asset_sink& sink);

}  // namespace asset_gen
