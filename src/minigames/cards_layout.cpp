/*
 * Reads the card grid from its layout text and works out where each card sits. The reader checks
 * the grid's shape first, then card size, gaps and position, and last the table paths, with later
 * checks skipped once one has failed. width and height serve both the bounds check and centre, so
 * the check measures the same grid that is placed.
 */
#include "minigames/cards_layout.h"

namespace {
constexpr float min_card = 40;  // canvas units: a card a finger can still hit
}  // namespace

float cards_layout::width() const {
    // There is one gap fewer than columns, and the middle gap comes on top: 6 columns of 100 with
    // gaps of 10 and a middle gap of 40 take 690.
    return static_cast<float>(columns) * card_size.x + static_cast<float>(columns - 1) * gap + middle_gap;
}

float cards_layout::height() const {
    return static_cast<float>(rows) * card_size.y + static_cast<float>(rows - 1) * gap;
}

// Cards fill the left half row by row, then the right half. With 8 columns, k = 5 is row 1, column
// 1 of its half, which is grid column 5 in the right half. n must be from 0 to card_count - 1.
engine::vec2 cards_layout::centre(int n) const {
    const int per_half = Game_8::card_count / 2, half_columns = columns / 2;
    const int half = n / per_half, k = n % per_half;
    const int column = half * half_columns + k % half_columns, row = k / half_columns;
    // The grid is centred across the canvas, while its height is set by top.
    const float left = (canvas_width - width()) / 2;
    const float x = left + static_cast<float>(column) * (card_size.x + gap) + (half ? middle_gap : 0.0f) +
                    card_size.x / 2;
    const float y = top + static_cast<float>(row) * (card_size.y + gap) + card_size.y / 2;
    return {x, y};
}

layout_load<cards_layout> read_cards_layout(std::string_view text) {
    layout_reader r(text);
    const auto& doc = r.root();
    cards_layout out;
    // Two halves side by side, so an even number of columns.
    out.columns = r.count(doc, "columns", 2, Game_8::card_count);
    out.rows = r.count(doc, "rows", 1, Game_8::card_count);
    if (!r.failed() && (out.columns % 2 != 0 || out.columns * out.rows != Game_8::card_count))
        r.fail("the grid of " + std::to_string(out.columns) + " columns and " + std::to_string(out.rows) +
               " rows does not hold the " + std::to_string(Game_8::card_count) + " cards in two halves");
    out.card_size = r.point(doc, "card_size");
    if (!r.failed() && (out.card_size.x < min_card || out.card_size.y < min_card))
        r.fail("\"card_size\" is not at least " + std::to_string(static_cast<int>(min_card)) + " each way");
    out.gap = r.number(doc, "gap", 0, cards_layout::canvas_width);
    out.middle_gap = r.number(doc, "middle_gap", 0, cards_layout::canvas_width);
    out.top = r.number(doc, "top", 0, cards_layout::canvas_height);
    if (!r.failed() &&
        (out.width() > cards_layout::canvas_width || out.top < cards_layout::score_bar_bottom ||
         out.top + out.height() > cards_layout::canvas_height))
        r.fail("the grid, " + std::to_string(static_cast<int>(out.width())) + " x " +
               std::to_string(static_cast<int>(out.height())) + " from " +
               std::to_string(static_cast<int>(out.top)) + ", is off the field below the score bar");
    const auto& tables = r.list(doc, "tables", out.tables.size(), out.tables.size());
    // The failure test comes before the index, so entries are read only while the list has passed
    // its length check.
    for (std::size_t i = 0; !r.failed() && i < out.tables.size(); ++i) {
        if (!tables[i].is_string() || tables[i].get<std::string>().empty())
            r.fail("table " + std::to_string(i) + " is not a resource path");
        else
            out.tables[i] = tables[i].get<std::string>();
    }
    return r.result(std::move(out));
}
