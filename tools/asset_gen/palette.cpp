#include "palette.h"

#include <algorithm>
#include <array>

namespace asset_gen {

Color rarity_color(int rarity) {
    static const std::array<Color, 7> ladder = {
        rgb(147, 214, 244),  // 0 common
        rgb(72, 214, 60),    // 1
        rgb(32, 140, 246),   // 2
        rgb(170, 60, 230),   // 3
        rgb(239, 70, 68),    // 4
        rgb(248, 196, 40),   // 5
        rgb(226, 220, 246),  // 6 chrome (pearl base; the rainbow sheen is drawn on top)
    };
    return ladder[static_cast<std::size_t>(std::clamp(rarity, 0, 6))];
}

}  // namespace asset_gen
