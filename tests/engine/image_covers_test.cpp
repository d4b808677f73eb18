// Whether an image hides everything under it, as the software renderer's first walk of a frame asks
// of every image: a picture is decoded to find out only when its box could cover the area at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "support/software_canvas.h"
#include "platform/engine/picture_source.h"
#include "platform/engine/ui/image.h"
#include "platform/sdl/image_drawing.h"
#include "platform/sdl/text_cache.h"

namespace {

TEST(image_covers, a_picture_too_small_to_cover_the_area_is_not_decoded_to_find_out) {
    test_support::software_canvas canvas(64, 64);
    ASSERT_TRUE(canvas.ready());
    SDL_Renderer* renderer = canvas.renderer;
    {
        // An opaque 16 x 16 picture whose pixels come when first needed, as a file's do.
        auto source = std::make_shared<engine::picture_source>([](const std::string&, int w, int h,
                                                                  std::string&) -> engine::pixel_data {
            auto px = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(w * h * 4), 255);
            return engine::pixel_data(px, px->data());
        });
        auto small = std::make_shared<engine::sprite>(source),
             large = std::make_shared<engine::sprite>(source);
        for (auto* s : {small.get(), large.get()}) {
            s->path = "Opaque.png";
            s->width = s->height = 16;
        }
        platform::texture_store textures(renderer);
        platform::font_set fonts("");
        platform::text_cache texts(textures, fonts);
        platform::quad_painter painter(renderer);
        const platform::canvas_view view = platform::canvas_view::fit(64, 64);
        platform::draw_context ctx{painter, textures, texts, view};
        const SDL_Rect area{0, 0, 64, 64};

        engine::ui::image image;
        image.picture = small;
        EXPECT_FALSE(platform::image_covers(ctx, {{0, 0, 10, 10}, {}, 1}, image, nullptr, area, nullptr));
        EXPECT_FALSE(small->settled());

        image.picture = large;
        EXPECT_TRUE(platform::image_covers(ctx, {{0, 0, 64, 64}, {}, 1}, image, nullptr, area, nullptr));
        EXPECT_TRUE(large->settled());
    }
}

}  // namespace
