#pragma once

#include "asset_sink.h"

namespace asset_gen {

// Chest/Chest_0..4: from a plain wooden chest to a legendary golden one.
void make_chests(Asset_sink& sink);

}  // namespace asset_gen
