#pragma once

#include "canvas.h"
#include "creature_genome.h"

namespace asset_gen {

// Paints the creature in the 256-unit portrait frame through the canvas's view.
// A portrait also gets the ground shadow.
void paint_creature(Canvas& cv, const Creature& c, bool portrait);

Canvas hero_portrait(const Creature& c);
Canvas hero_icon(const Creature& c);

}  // namespace asset_gen
