#pragma once
// The memory cards' layout (levels/Mini_game_7.json): the grid of the twenty cards on the canvas
// (columns and rows, the size of a card, the gaps, the wider gap between the left half, cards 0 to 9,
// and the right half, 10 to 19, and where the grid starts below the score bar) and the two table
// pictures a game picks from.
#include <array>
#include <string>
#include <string_view>

#include "minigames/game_8.h"
#include "minigames/layout_reading.h"

struct cards_layout {
    static constexpr float canvas_width = 1080, canvas_height = 1920;
    static constexpr float score_bar_bottom = 185;  // the session's score bar ends there
    int columns = 4;
    int rows = 5;
    engine::vec2 card_size{200, 280};
    float gap = 24;
    float middle_gap = 40;  // added to the gap between the two halves
    float top = 235;
    std::array<std::string, 2> tables{"MiniGame/Table_0", "MiniGame/Table_1"};

    // The centre of card n, canvas units from the top left: each half fills its columns row by row.
    engine::vec2 centre(int n) const;
    float width() const;
    float height() const;
};

layout_load<cards_layout> read_cards_layout(std::string_view json_text);
