#pragma once

#include "asset_sink.h"

namespace asset_gen {

// Hero/Hero_N portraits and Hero_icon/Icon_hero_N icons for every hero id.
void make_heroes(Asset_sink& sink);

}  // namespace asset_gen
