#pragma once

#include "sound.h"

namespace asset_gen {

// The short effect of cue n (2..22); soft envelopes, no clipping.
Sound sound_effect(int cue);

}  // namespace asset_gen
