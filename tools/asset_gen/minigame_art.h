#pragma once

#include "canvas.h"

namespace asset_gen {

// Painters of the mini-game objects, each in its own design frame (noted per painter), so the
// sprites and the chooser icons draw them the same way through the canvas view.

void paint_balloon(Canvas& cv, Color colour);  // 160 x 208, knot at the bottom
void paint_bomb_balloon(Canvas& cv);           // 160 x 208
void paint_pop(Canvas& cv, Color colour);      // 192 x 192
void paint_bomb(Canvas& cv);                   // 128 x 128
void paint_boom(Canvas& cv);                   // 256 x 256
void paint_crossbow(Canvas& cv, bool drawn);   // 256 x 256, shooting up
void paint_arrow(Canvas& cv, bool broken);     // 64 x 256, pointing up
void paint_target(Canvas& cv);                 // 256 x 256
void paint_planet(Canvas& cv);                 // 256 x 256
void paint_shield(Canvas& cv);                 // 320 x 320
void paint_meteorite(Canvas& cv, bool gift);   // 160 x 96, flying towards +x
void paint_gun(Canvas& cv);                    // 192 x 96, barrel towards +x
void paint_gun_base(Canvas& cv);               // 128 x 128
void paint_bullet(Canvas& cv);                 // 64 x 32, flying towards +x
void paint_crate(Canvas& cv);                  // 128 x 128
void paint_time_bonus(Canvas& cv);             // 128 x 128
void paint_card_back(Canvas& cv);              // 160 x 224
void paint_card_front(Canvas& cv);             // 160 x 224
void paint_hand(Canvas& cv, bool pointing);    // 128 x 128
void paint_cloud(Canvas& cv, int variant);     // 256 x 128

enum class Platform_style { grass, stone, crumbling, broken, blinking };
void paint_platform(Canvas& cv, float width, float height, Platform_style style);
void paint_ground(Canvas& cv);          // 256 x 128, tiles sideways
void paint_wall(Canvas& cv);            // 64 x 256
void paint_spikes(Canvas& cv);          // 128 x 64
void paint_pillar(Canvas& cv);          // 96 x 320
void paint_flag(Canvas& cv, int kind);  // 128 x 192; 0 save, 1 save reached, 2 finish

}  // namespace asset_gen
