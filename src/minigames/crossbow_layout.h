#pragma once
// The crossbow's layout (levels/Mini_game_3.json): how much of the sky the camera shows, where the
// turning target stands and the ring its gifts and bombs ride on, where the crossbow stands below it,
// the three pools' sizes, the kinds of gift with their scores and the bomb's, and the line above the
// view where a missed arrow is taken back.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/layout_reading.h"

struct crossbow_item {
    std::string picture;
    int score = 0;
};

struct crossbow_layout {
    static constexpr float target_size = 4.6f;  // the picture's width and height
    static constexpr float target_face = 1.5f;  // the radius arrows stick in
    static constexpr std::size_t max_gift_kinds = 8;
    float view = 8;
    float top_y = 10;
    engine::vec2 target{0, 2.2f};
    float rim = 1.95f;  // where the items ride, beyond the face, so an arrow meets an item first
    engine::vec2 crossbow{0, -5.6f};
    int arrows = 6;
    int gift_pool = 8;
    int bomb_pool = 8;
    std::vector<crossbow_item> gifts;
    crossbow_item bomb;
};

layout_load<crossbow_layout> read_crossbow_layout(std::string_view json_text);
