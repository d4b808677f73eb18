#pragma once

#include "canvas.h"
#include "creature_body.h"
#include "creature_genome.h"

namespace asset_gen {

// Parts of the face that stand behind the body (eye stalks).
void paint_face_back(Canvas& cv, const Creature& c, const Body_frame& f);
// Eyes, mouth and cheeks.
void paint_face(Canvas& cv, const Creature& c, const Body_frame& f);

}  // namespace asset_gen
