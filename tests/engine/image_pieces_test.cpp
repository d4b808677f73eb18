// How a picture is cut to fill a rectangle: nine-slice shrinking, tiling by uv, radial fills and the
// kept aspect.
#include <gtest/gtest.h>

#include "platform/sdl/image_pieces.h"

namespace {

TEST(image_pieces, nine_slice_borders_shrink_together_when_the_rectangle_is_smaller_than_two) {
    const int border[4] = {10, 10, 10, 10};
    const auto wide = platform::nine_slice(30, 30, border, {0, 0, 100, 40});
    ASSERT_EQ(wide.size(), 9u);
    EXPECT_FLOAT_EQ(wide[0].dst.w, 10);  // a corner keeps its size
    EXPECT_FLOAT_EQ(wide[1].dst.w, 80);  // the top edge stretches
    const auto narrow = platform::nine_slice(30, 30, border, {0, 0, 10, 40});
    // The middle column is gone; the corners meet, each half as wide.
    ASSERT_EQ(narrow.size(), 6u);
    EXPECT_FLOAT_EQ(narrow[0].dst.w, 5);
    EXPECT_FLOAT_EQ(narrow[1].dst.x, 5);
}

TEST(image_pieces, a_uv_rectangle_repeats_and_scrolls_the_picture_over_the_whole_rectangle) {
    const auto pieces = platform::tiled(10, 10, {0.5f, 0, 1.5f, 1}, {0, 0, 300, 100});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].sx, 5);  // the right half of the first copy
    EXPECT_EQ(pieces[0].sw, 5);
    EXPECT_FLOAT_EQ(pieces[0].dst.w, 100);
    EXPECT_EQ(pieces[1].sx, 0);  // then a whole copy
    EXPECT_EQ(pieces[1].sw, 10);
    EXPECT_FLOAT_EQ(pieces[1].dst.x + pieces[1].dst.w, 300);
    EXPECT_LE(platform::tiled(4, 4, {0, 0, 1e9f, 1}, {0, 0, 10, 10}).size(),
              65u);  // a hostile uv stays bounded
}

TEST(image_pieces, a_radial_fill_runs_clockwise_from_the_top_through_the_corners) {
    const engine::rect r{0, 0, 200, 100};
    struct row {
        float amount;
        engine::vec2 last;
    };
    const row rows[] = {{0.125f, {200, 0}}, {0.25f, {200, 50}}, {0.5f, {100, 100}}, {1.0f, {100, 0}}};
    for (const row& c : rows) {
        const auto fan = platform::radial_fan(r, c.amount);
        ASSERT_GE(fan.size(), 3u);
        EXPECT_EQ(fan.front(), (engine::vec2{100, 50}));
        EXPECT_NEAR(fan.back().x, c.last.x, 1e-3) << c.amount;
        EXPECT_NEAR(fan.back().y, c.last.y, 1e-3) << c.amount;
        EXPECT_NEAR(fan[1].x, 100, 1e-3);  // every fill starts at the top middle
        EXPECT_NEAR(fan[1].y, 0, 1e-3);
    }
    EXPECT_LT(platform::radial_fan(r, 0).size(), 3u);
}

TEST(image_pieces, the_aspect_is_kept_by_the_largest_centred_rectangle) {
    const engine::rect fit = platform::fit_aspect({0, 0, 400, 100}, 50, 50);
    EXPECT_FLOAT_EQ(fit.x, 150);
    EXPECT_FLOAT_EQ(fit.w, 100);
    EXPECT_FLOAT_EQ(fit.h, 100);
}

}  // namespace
