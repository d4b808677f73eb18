// The rendered texts a frame names ahead: with a second set of the faces, a second thread renders
// part of them, and every text comes out as it does rendered alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/software_canvas.h"
#include "offscreen_frame.h"
#include "platform/sdl/text_cache.h"

namespace {

// The texture's pixels, copied onto the cleared surface the renderer draws into.
std::vector<Uint32> pixels_of(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect at{0, 0, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<Uint32> out{static_cast<Uint32>(w), static_cast<Uint32>(h)};
    for (int y = 0; y < h && y < surface->h; ++y)
        for (int x = 0; x < w && x < surface->w; ++x)
            out.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          y * surface->pitch)[x]);
    return out;
}

TEST(text_cache, texts_rendered_on_two_threads_come_out_as_each_rendered_alone) {
    test_support::software_canvas canvas(600, 200);
    ASSERT_TRUE(canvas.ready());
    SDL_Surface* surface = canvas.surface;
    SDL_Renderer* renderer = canvas.renderer;
    {
        platform::texture_store textures(renderer);
        platform::font_set fonts(test_support::font_dir()), alone_fonts(test_support::font_dir());
        const std::unique_ptr<platform::font_set> helper = fonts.another();
        platform::text_cache shared(textures, fonts), alone(textures, alone_fonts);
        shared.use_helper(helper.get());
        for (int i = 0; i < 1000 && !shared.helping(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(shared.helping());

        // A panel's worth of new texts, several sizes, outlined or not, a Turkish one in the other face.
        std::vector<platform::text_request> requests;
        const char* words[] = {"Forest Chest", "Heroes inside",      "Free gift",   "1/26",
                               "Backgrounds",  "Yeterli altın yok!", "Ocean Chest", "150"};
        for (int i = 0; i < 48; ++i) {
            platform::text_request r;
            r.text = std::string(words[i % 8]) + " " + std::to_string(i);
            r.pixels = 14 + (i % 4) * 6;
            r.bold = i % 3 != 0;
            r.outline = i % 2 == 0;
            r.wrap_width = r.box_width = 300;
            r.box_height = 80;
            requests.push_back(r);
        }
        for (const auto& r : requests) shared.prepare(r);
        shared.render_prepared();
        EXPECT_EQ(shared.renders(), 48);
        // The helper renders bold texts only, the 32 of the 48.
        EXPECT_GT(shared.helper_renders(), 0);
        EXPECT_LE(shared.helper_renders(), 32);

        for (const auto& r : requests) {
            const platform::rendered_text* a = shared.get(r);
            const platform::rendered_text* b = alone.get(r);
            ASSERT_TRUE(a && b) << r.text;
            EXPECT_EQ(a->pixels, b->pixels) << r.text;
            EXPECT_EQ(a->outline_pixels, b->outline_pixels) << r.text;
            EXPECT_EQ(pixels_of(renderer, surface, a->letters), pixels_of(renderer, surface, b->letters))
                << r.text;
            ASSERT_EQ(a->outline != nullptr, r.outline) << r.text;
            if (r.outline) {
                EXPECT_EQ(pixels_of(renderer, surface, a->outline), pixels_of(renderer, surface, b->outline))
                    << r.text;
            }
        }
        // Nothing was rendered again for being asked.
        EXPECT_EQ(shared.renders(), 48);
    }
}

}  // namespace
