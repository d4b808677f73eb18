#pragma once

#include "asset_sink.h"

namespace asset_gen {

// User_badges/Box_icon_0..63: eight badge shapes, each with eight emblems, in varied colours.
void make_badges(Asset_sink& sink);

}  // namespace asset_gen
