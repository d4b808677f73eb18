#pragma once

#include "asset_sink.h"

namespace asset_gen {

// UI/: panels, buttons, bars, fields and keys (9-slice friendly, 32-pixel corners).
void make_ui_frames(Asset_sink& sink);
// UI/: the 128-pixel icons and the tiling menu pattern.
void make_ui_icons(Asset_sink& sink);

}  // namespace asset_gen
