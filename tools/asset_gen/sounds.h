#pragma once

#include "asset_sink.h"

namespace asset_gen {

// Music/Music_0..22: the two looping tunes and the effects.
void make_sounds(Asset_sink& sink);

}  // namespace asset_gen
