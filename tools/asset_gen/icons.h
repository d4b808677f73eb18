#pragma once

#include "canvas.h"

namespace asset_gen {

// Icons in the house style. Each fits in a circle of radius s around c and draws its own
// outline, so one routine serves a 128-pixel kit icon and a small badge emblem.
float line_for(float s);

// Currencies and rewards.
void draw_coin(Canvas& cv, Vec2 c, float s);
void draw_crystal(Canvas& cv, Vec2 c, float s);
void draw_bubble_gum(Canvas& cv, Vec2 c, float s);
void draw_trophy(Canvas& cv, Vec2 c, float s);
void draw_lightning(Canvas& cv, Vec2 c, float s, Color colour);
void draw_ticket(Canvas& cv, Vec2 c, float s);
void draw_token_x2(Canvas& cv, Vec2 c, float s);
void draw_multiplier(Canvas& cv, Vec2 c, float s);
void draw_gift(Canvas& cv, Vec2 c, float s, Color box, Color ribbon);
void draw_star_icon(Canvas& cv, Vec2 c, float s, Color colour);
void draw_heart_icon(Canvas& cv, Vec2 c, float s, Color colour);
void draw_crown(Canvas& cv, Vec2 c, float s);

// Interface symbols.
void draw_back_arrow(Canvas& cv, Vec2 c, float s);
void draw_arrow(Canvas& cv, Vec2 c, float s, float angle, Color colour);
void draw_burger(Canvas& cv, Vec2 c, float s);
void draw_close(Canvas& cv, Vec2 c, float s);
void draw_check(Canvas& cv, Vec2 c, float s, Color colour);
void draw_lock(Canvas& cv, Vec2 c, float s);
void draw_gear(Canvas& cv, Vec2 c, float s, Color colour);
void draw_music(Canvas& cv, Vec2 c, float s, bool on);
void draw_speaker(Canvas& cv, Vec2 c, float s, bool on);
void draw_shop(Canvas& cv, Vec2 c, float s);
void draw_heroes(Canvas& cv, Vec2 c, float s);
void draw_play(Canvas& cv, Vec2 c, float s, Color colour);
void draw_pause(Canvas& cv, Vec2 c, float s);
void draw_info(Canvas& cv, Vec2 c, float s);
void draw_video(Canvas& cv, Vec2 c, float s);
void draw_globe(Canvas& cv, Vec2 c, float s);
void draw_clock(Canvas& cv, Vec2 c, float s);
void draw_home(Canvas& cv, Vec2 c, float s);
void draw_question(Canvas& cv, Vec2 c, float s);

}  // namespace asset_gen
