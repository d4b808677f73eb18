#pragma once

#include "color.h"

namespace asset_gen {

// The house colours, in one place so every picture agrees.
namespace palette {

inline constexpr Color outline = rgb(46, 28, 74);   // the thick dark outline of every shape
inline constexpr Color lilac = rgb(163, 145, 193);  // the menu's plain background, base of the kit
inline constexpr Color lilac_light = rgb(214, 203, 232);
inline constexpr Color lilac_dark = rgb(112, 92, 150);
inline constexpr Color panel_fill = rgb(244, 240, 250);
// Under the player's name: dark enough that every one of the name colours reads on it (4.5 : 1).
inline constexpr Color night = rgb(36, 24, 62);
inline constexpr Color white = rgb(255, 255, 255);
inline constexpr Color shine = rgb(255, 255, 255, 0.55f);
inline constexpr Color shadow = rgb(46, 28, 74, 0.28f);
inline constexpr Color gold = rgb(255, 203, 46);
inline constexpr Color gold_dark = rgb(214, 140, 22);
inline constexpr Color coin = rgb(255, 196, 40);
inline constexpr Color crystal = rgb(84, 214, 255);
inline constexpr Color bubble_gum = rgb(255, 120, 190);
inline constexpr Color green = rgb(92, 210, 88);
inline constexpr Color red = rgb(240, 76, 76);
inline constexpr Color orange = rgb(255, 150, 50);
inline constexpr Color blue = rgb(70, 150, 240);
inline constexpr Color wood = rgb(196, 128, 72);
inline constexpr Color wood_dark = rgb(140, 84, 46);
inline constexpr Color grey = rgb(170, 168, 184);
inline constexpr Color blush = rgb(255, 120, 150, 0.55f);

}  // namespace palette

// Rarity ladder 0..6, matching the rarity colours the hero displays tint with:
// sky blue, green, blue, purple, red, gold; 6 is the chrome class, drawn as a pearly rainbow.
Color rarity_color(int rarity);

}  // namespace asset_gen
