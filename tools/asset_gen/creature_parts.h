#pragma once

#include "canvas.h"
#include "creature_body.h"
#include "creature_genome.h"

namespace asset_gen {

// Each paints one kind of part; the painter calls them back to front.
void paint_tail(Canvas& cv, const Creature& c, const Body_frame& f);
void paint_wings(Canvas& cv, const Creature& c, const Body_frame& f);
void paint_top_back(Canvas& cv, const Creature& c, const Body_frame& f);
void paint_feet(Canvas& cv, const Creature& c, const Body_frame& f);
void paint_pattern(Canvas& cv, const Creature& c, const Body_frame& f, const Shape& clip);
void paint_top_front(Canvas& cv, const Creature& c, const Body_frame& f);
void paint_arms(Canvas& cv, const Creature& c, const Body_frame& f);
void paint_accessory(Canvas& cv, const Creature& c, const Body_frame& f);
void paint_aura(Canvas& cv);
void paint_crown(Canvas& cv, const Body_frame& f);
void paint_sparkles(Canvas& cv);
// A four-pointed twinkle, shared with other pictures.
void paint_twinkle(Canvas& cv, Vec2 c, float r, Color colour);

}  // namespace asset_gen
