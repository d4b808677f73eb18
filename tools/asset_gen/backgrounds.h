#pragma once

#include "asset_sink.h"

namespace asset_gen {

// Background/Background_4..16: portrait menu backgrounds (0..3 are plain colours in the game).
void make_backgrounds(Asset_sink& sink);

// Shared with the mini-game backdrops.
Canvas sky_with_clouds(int width, int height, unsigned seed);

}  // namespace asset_gen
