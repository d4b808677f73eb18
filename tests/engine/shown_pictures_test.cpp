// What is shown is what gets decoded, with no window drawing anything: each frame the pictures the
// visible components draw (an image's, or its button's look while pressed) go to the workers, and a
// hidden one is left alone; a press on a button that opens a panel decodes what that panel would show.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "core/temp_dir.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/decode_on_press.h"
#include "platform/engine/ui/image.h"
#include "platform/sdl/media_decoders.h"
#include "support/engine_fixture.h"

namespace {

struct shown_pictures : test_support::engine_fixture {
    test_support::temp_dir assets;

    void SetUp() override {
        rt.resources().set_root(assets.path());
        platform::install_media_decoders(rt.resources());
        for (const char* name : {"Shown", "Hidden", "Pressed", "Panel", "Closed_tab"}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
            ASSERT_EQ(IMG_SavePNG(s, (assets.path() + "/" + name + ".png").c_str()), 0);
            SDL_FreeSurface(s);
        }
    }
    engine::ui::image& image(engine::game_object& parent, const std::string& name,
                             const std::string& picture) {
        auto& img = parent.add_child(name).add_component<engine::ui::image>();
        img.picture = rt.resources().picture(picture);
        return img;
    }
    bool decoded(const std::string& picture) {
        rt.resources().finish_decoding();
        return rt.resources().picture(picture)->settled();
    }
};

TEST_F(shown_pictures, a_frame_decodes_the_pictures_shown_and_a_pressed_look_only_once_pressed) {
    engine::game_object* key = nullptr;
    open_scene([&](engine::scene& s) {
        engine::game_object& root = s.create("Canvas");
        image(root, "shown", "Shown");
        image(root, "hidden", "Hidden").object().set_active(false);
        auto& k = image(root, "key", "Shown");
        k.object().add_component<engine::ui::button>().pressed_picture = rt.resources().picture("Pressed");
        key = &k.object();
    });
    run_frames(2);
    EXPECT_TRUE(decoded("Shown"));
    EXPECT_FALSE(decoded("Hidden"));
    EXPECT_FALSE(decoded("Pressed"));

    rt.pointer_down(*key);
    run_frames(1);
    EXPECT_TRUE(decoded("Pressed"));
    EXPECT_FALSE(decoded("Hidden"));
    EXPECT_EQ(rt.resources().pictures_decoded(), 2u);
}

TEST_F(shown_pictures, a_press_decodes_what_the_panel_it_opens_would_show) {
    engine::game_object* opener = nullptr;
    open_scene([&](engine::scene& s) {
        engine::game_object& root = s.create("Canvas");
        engine::game_object& panel = root.add_child("panel");
        image(panel, "frame", "Panel");
        image(panel, "tab", "Closed_tab").object().set_active(false);
        panel.set_active(false);
        opener = &root.add_child("open");
        opener->add_component<engine::ui::button>();
        opener->add_component<engine::ui::decode_on_press>().shows = [p = &panel] { return p; };
    });
    run_frames(2);
    EXPECT_FALSE(decoded("Panel"));
    rt.pointer_down(*opener);
    EXPECT_TRUE(decoded("Panel"));
    EXPECT_FALSE(decoded("Closed_tab"));  // inactive within the panel: it would not be shown
}

}  // namespace
