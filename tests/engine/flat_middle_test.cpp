// A nine-slice picture whose middle is one colour (every frame of the interface kit) has its middle
// copied from a tile of that colour instead of stretched: the pixels must be those of stretching it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "support/software_canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/sdl/image_drawing.h"
#include "platform/sdl/image_pieces.h"
#include "platform/sdl/text_cache.h"

namespace {

constexpr int size = 96, border = 32;

// Rims of shaded, partly translucent pixels around a flat lilac middle.
std::shared_ptr<engine::sprite> framed_picture() {
    auto s = std::make_shared<engine::sprite>();
    s->width = s->height = size;
    for (int& b : s->border) b = border;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>((y * size + x) * 4)];
            const bool middle = x >= border && x < size - border && y >= border && y < size - border;
            p[0] = middle ? 163 : static_cast<std::uint8_t>(x * 2);
            p[1] = middle ? 145 : static_cast<std::uint8_t>(y * 2);
            p[2] = middle ? 193 : 90;
            p[3] = middle ? 255 : static_cast<std::uint8_t>(120 + x + y / 2);
        }
    s->set_pixels(std::move(px));
    return s;
}

struct offscreen : test_support::software_canvas {
    offscreen() : software_canvas(540, 700) {}
    // Stripes to blend over.
    void clear() {
        for (int y = 0; y < surface->h; ++y) {
            const SDL_Rect row{0, y, surface->w, 1};
            SDL_FillRect(surface, &row, SDL_MapRGB(surface->format, static_cast<Uint8>(y * 7), 80, 200));
        }
    }
    std::vector<Uint32> rgb() const {
        std::vector<Uint32> out;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                out.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              y * surface->pitch)[x] &
                              0xFFFFFF);
        return out;
    }
};

TEST(flat_middle, a_flat_middle_copied_from_a_tile_lands_on_the_pixels_of_stretching_it) {
    const auto picture = framed_picture();
    engine::ui::image image;
    image.picture = picture;
    // Half a pixel per unit as in the window at its default size, and odd sizes, so the middle is
    // stretched to whole pixels that are not whole tiles.
    const platform::drawn_object at{{31, 47, 957, 1157}, {0.5f, 0, 0, 0.5f, 3, 5}, 1};
    for (const SDL_Color tint :
         {SDL_Color{255, 255, 255, 153}, SDL_Color{204, 204, 204, 255}, SDL_Color{255, 255, 255, 255}}) {
        image.tint = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f};
        offscreen tiled, stretched;
        ASSERT_TRUE(tiled.renderer && stretched.renderer);
        tiled.clear();
        stretched.clear();
        {
            platform::texture_store textures(tiled.renderer);
            platform::font_set fonts("");
            platform::text_cache texts(textures, fonts);
            platform::quad_painter painter(tiled.renderer);
            const platform::canvas_view view;
            platform::draw_context ctx{painter, textures, texts, view};
            platform::draw_image(ctx, at, image, nullptr);
            ASSERT_NE(textures.flat_middle(*picture), nullptr);
        }
        {
            // Every piece stretched from the picture itself.
            platform::texture_store textures(stretched.renderer);
            platform::quad_painter painter(stretched.renderer);
            SDL_Texture* texture = textures.of(*picture);
            for (const platform::image_piece& p : platform::nine_slice(size, size, picture->border, at.local))
                painter.draw(texture, SDL_Rect{p.sx, p.sy, p.sw, p.sh}, p.dst, at.to_output,
                             platform::to_sdl(image.tint));
        }
        EXPECT_EQ(tiled.rgb(), stretched.rgb()) << "tint " << int(tint.r) << " alpha " << int(tint.a);
    }
}

TEST(flat_middle, a_middle_of_more_than_one_colour_is_not_flat) {
    offscreen out;
    platform::texture_store textures(out.renderer);
    auto picture = framed_picture();
    auto shaded = std::make_shared<engine::sprite>();
    shaded->width = shaded->height = size;
    for (int& b : shaded->border) b = border;
    std::vector<std::uint8_t> px(picture->pixels(), picture->pixels() + size * size * 4);
    px[static_cast<std::size_t>(((size / 2) * size + size / 2) * 4)] ^= 1;  // one pixel a shade off
    shaded->set_pixels(std::move(px));
    ASSERT_NE(textures.of(*picture), nullptr);
    ASSERT_NE(textures.of(*shaded), nullptr);
    ASSERT_NE(textures.flat_middle(*picture), nullptr);
    EXPECT_EQ(textures.flat_middle(*picture)->r, 163);
    EXPECT_EQ(textures.flat_middle(*shaded), nullptr);
}

}  // namespace
