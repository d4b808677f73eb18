// The cells a rectangle is filed under: every cell it touches, edges included, clamped to the canvas,
// none when it lies wholly off it.
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/input/hit_grid.h"

namespace {

using engine::input::cell_span;
using engine::input::hit_grid;

TEST(hit_grid, a_rectangle_is_filed_under_every_cell_it_touches_and_found_from_each) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct row {
        engine::rect r;
        cell_span cells;
    };
    const row rows[] = {
        {{0, 0, 10, 10}, {0, 0, 0, 0}},
        {{59, 59, 2, 2}, {0, 0, 1, 1}},           // across a corner of four cells
        {{60, 0, 0, 0}, {1, 0, 1, 0}},            // a point on an edge goes with the cell it starts
        {{-500, -500, 600, 600}, {0, 0, 1, 1}},   // reaching past the canvas: clamped
        {{1000, 1900, 500, 500}, {16, 31, 17, 31}},
        {{0, 0, 1080, 1920}, {0, 0, 17, 31}},
        {{1081, 0, 10, 10}, {}},                  // wholly off the canvas
        {{-20, -20, 10, 10}, {}},
        {{nan, 0, 10, 10}, {}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(testing::Message() << c.r.x << ", " << c.r.y << ", " << c.r.w << ", " << c.r.h);
        EXPECT_EQ(hit_grid::span_of(c.r), c.cells);
    }

    hit_grid grid;
    grid.insert(7, hit_grid::span_of({59, 59, 2, 2}));
    grid.insert(8, hit_grid::span_of({0, 0, 1080, 1920}));
    EXPECT_EQ(*grid.at({61, 61}), (std::vector<int>{7, 8}));
    EXPECT_EQ(*grid.at({1080, 1920}), (std::vector<int>{8}));
    EXPECT_EQ(grid.at({-1, 5}), nullptr);
    grid.remove(7, hit_grid::span_of({59, 59, 2, 2}));
    EXPECT_EQ(*grid.at({61, 61}), (std::vector<int>{8}));
    EXPECT_EQ(*grid.at({0, 0}), (std::vector<int>{8}));
}

}  // namespace
