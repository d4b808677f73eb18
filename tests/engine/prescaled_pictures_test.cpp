// The software renderer's cache of pictures kept scaled ahead, on a real software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "support/software_canvas.h"
#include "platform/sdl/prescaled_pictures.h"
#include "platform/sdl/texture_store.h"

namespace {

std::shared_ptr<engine::sprite> opaque_picture(int size, std::uint8_t shade) {
    auto s = std::make_shared<engine::sprite>();
    s->width = s->height = size;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4), 255);
    for (std::size_t i = 0; i < px.size(); i += 4) px[i] = shade;
    s->set_pixels(std::move(px));
    return s;
}

TEST(prescaled_pictures, a_composite_outlives_the_dropping_of_another_picture) {
    test_support::software_canvas canvas(64, 64);
    ASSERT_TRUE(canvas.ready());
    SDL_Renderer* renderer = canvas.renderer;
    {
        platform::texture_store textures(renderer);
        platform::prescaled_pictures cache(textures);
        const engine::sprite_ref pattern = opaque_picture(8, 40), icon = opaque_picture(8, 200);
        const SDL_Color lilac{180, 160, 220, 255};

        SDL_Texture* composite = nullptr;
        std::size_t kept_at_start = 0;
        for (int frame = 0; frame < 480; ++frame) {
            // The icon is shown for a moment only, the pattern faded over its colour all along.
            if (frame < 2) cache.get(icon, 24, 24, false);
            SDL_Texture* scaled = cache.get(pattern, 32, 32, false);
            SDL_Texture* both = scaled ? cache.over(scaled, lilac, 128) : nullptr;
            if (frame == 2) kept_at_start = cache.size();
            if (composite) {
                ASSERT_EQ(both, composite) << "frame " << frame;
            }
            composite = both;
            cache.end_frame();
        }
        EXPECT_NE(composite, nullptr);
        // The icon, unused for seconds, was dropped meanwhile.
        EXPECT_EQ(kept_at_start, 2u);
        EXPECT_EQ(cache.size(), 1u);
    }
}

}  // namespace
