// Shrink to fit: what the renderer draws and the menu's layout test measure by.
#include <gtest/gtest.h>

#include "offscreen_frame.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/text_fit.h"

namespace {

TEST(text_fit, a_text_shrinks_by_tenths_to_fit_and_says_when_even_half_its_size_overflows) {
    platform::font_set fonts(test_support::font_dir());
    struct row {
        const char* text;
        int box_width, box_height;
        bool wrap;
        bool shrunk;  // drawn below its size
        bool fits;
    };
    const row rows[] = {
        {"Shop", 400, 100, true, false, true},
        // Two lines, as high as the box allows.
        {"Season Pass", 200, 100, true, false, true},
        // One long word on a narrow line is drawn smaller rather than broken.
        {"Trophäenpfad", 200, 100, true, true, true},
        {"Einstellungen", 250, 80, false, true, true},
        // Nothing lets it fit: the smallest size, and it says so.
        {"Einstellungen", 80, 80, false, true, false},
        {"Bize nasıl yazılır?", 600, 20, true, true, false},
    };
    for (const row& r : rows) {
        platform::text_request request;
        request.text = r.text;
        request.pixels = 40;
        request.bold = true;
        request.box_width = r.box_width;
        request.box_height = r.box_height;
        request.wrap_width = r.wrap ? r.box_width : 0;
        const platform::fitted_text fitted = platform::fit_text(fonts, request);
        ASSERT_TRUE(fitted.letters) << r.text;
        EXPECT_EQ(fitted.fits, r.fits) << r.text << " in " << r.box_width << " x " << r.box_height;
        EXPECT_EQ(fitted.pixels < 40, r.shrunk) << r.text << " at " << fitted.pixels;
        EXPECT_GE(fitted.pixels, platform::smallest_pixels(40)) << r.text;
        if (!r.fits) {
            EXPECT_EQ(fitted.pixels, platform::smallest_pixels(40)) << r.text;
        }
        if (r.fits && !r.wrap) {
            EXPECT_LE(fitted.letters->w, r.box_width + 1) << r.text;
        }
    }
}

}  // namespace
