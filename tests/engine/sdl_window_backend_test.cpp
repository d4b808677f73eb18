// The window backend on SDL's offscreen video driver (a real SDL window that needs no display): what
// the mouse, the keys and the window's events become in the game.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "offscreen_frame.h"
#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "platform/sdl/sdl_window_backend.h"
#include "support/engine_fixture.h"

namespace {

// Hand-built SDL events go onto SDL's queue, and nothing reaches the game until pump() lets the
// backend turn them into runtime input. SetUp opens the window and a scene with one button and a
// probe that records pause notices. The tests then check what arrived: clicks at canvas positions,
// a scrolled list, the back key, pause changes and the quit result. The last test compares the
// window's screenshot with a frame drawn without a window.
struct pause_probe : engine::component {
    std::vector<bool> heard;
    void on_application_pause(bool paused) override { heard.push_back(paused); }
};

struct sdl_window_backend_test : test_support::engine_fixture {
    std::unique_ptr<platform::sdl_window_backend> window;
    int clicks = 0;
    pause_probe* probe = nullptr;

    void SetUp() override {
        // SDL picks its video driver when video starts, so this must be set before the window is
        // opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::sdl_window_backend::config cfg;
        cfg.font_dir = test_support::font_dir();
        std::string error;
        window = platform::sdl_window_backend::open(cfg, error);
        ASSERT_TRUE(window) << error;
        open_scene([this](engine::scene& s) {
            auto& root = s.create("Canvas");
            engine::ui::stretch(root);
            probe = &root.add_component<pause_probe>();
            auto& b = root.add_child("Button.Tap");
            engine::ui::place(b, {0, 0}, {200, 200}, {200, 200});  // canvas 100..300
            b.add_component<engine::ui::image>();
            b.add_component<engine::ui::button>().on_click.connect([this] { ++clicks; });
        });
    }
    void TearDown() override {
        window.reset();
        // The environment belongs to the whole process, so the driver is cleared for the tests
        // that follow.
        unsetenv("SDL_VIDEODRIVER");
    }

    Uint32 id() const { return SDL_GetWindowID(window->window()); }
    // Queues a left press or release, depending on the type. SDL copies the event into its queue,
    // so the local one may go out of scope.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void window_event(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = id();
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = id();
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }
    bool pump() { return window->pump_events(rt); }
};

TEST_F(sdl_window_backend_test,
       a_click_in_window_points_lands_on_the_canvas_and_letterboxing_is_allowed_for) {
    // 540 x 960: half a canvas unit per point.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    // One pump takes both the press and the release, and the click is counted without a frame
    // being run.
    ASSERT_TRUE(pump());
    EXPECT_EQ(clicks, 1);
    mouse(SDL_MOUSEBUTTONDOWN, 160, 100);  // canvas x 320: beside the button
    mouse(SDL_MOUSEBUTTONUP, 160, 100);
    pump();
    EXPECT_EQ(clicks, 1);

    // A wide window: the canvas is 960 points high, 540 wide, centred between bars of 270.
    SDL_SetWindowSize(window->window(), 1080, 960);
    // The left bar takes 270 points, so x 370 is 100 points into the canvas. At two canvas units
    // per point that is 200, the button's centre and the pointer.x expected below.
    mouse(SDL_MOUSEBUTTONDOWN, 270 + 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 270 + 100, 100);
    pump();
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(rt.input().pointer.x, 200);
}

// Through the real window: a mouse drag that starts on a list's item scrolls the list and clicks
// nothing, and a click on a world object reaches it through the scene's camera.
struct world_target : engine::ui::pointer_target {
    int clicks = 0;
    void on_pointer_click() override { ++clicks; }
};

TEST_F(sdl_window_backend_test, a_mouse_drag_scrolls_a_list_and_a_click_reaches_the_world) {
    int item_clicks = 0;
    engine::game_object* content = nullptr;
    world_target* balloon = nullptr;
    open_scene(
        [&](engine::scene& s) {
            s.create("Main Camera").add_component<engine::camera>();  // 192 canvas units per world unit
            auto& b = s.create("Game_2.Balloon_0");
            // World (0, 0) shows at the canvas centre, (540, 960). Three units down are 3 * 192 =
            // 576 canvas units, which gives y 1536.
            b.position = {0, -3, 0};  // canvas (540, 1536)
            b.add_component<engine::sprite_renderer>().size = {1, 1};
            balloon = &b.add_component<world_target>();
            auto& canvas = s.create("Canvas");
            engine::ui::stretch(canvas);
            auto& view = canvas.add_child("view");
            engine::ui::place(view, {0, 0}, {300, 500}, {600, 1000});  // canvas 0..600 x 0..1000
            view.add_component<engine::ui::image>();
            auto& list = view.add_component<engine::ui::scroll_rect>();
            content = &view.add_child("content");
            // 3000 units of content in a 1000-unit view leave 2000 to scroll, so the 200-unit drag
            // stays clear of the end.
            engine::ui::band(*content, 0, 3000);
            list.content = content;
            auto& item = content->add_child("List.Item_0");
            engine::ui::band(item, 0, 400);
            item.add_component<engine::ui::image>();
            item.add_component<engine::ui::button>().on_click.connect([&item_clicks] { ++item_clicks; });
        },
        "Drag");
    mouse(SDL_MOUSEBUTTONDOWN, 100, 150);  // canvas (200, 300), on the item
    // Ten moves of 10 points, from 140 to 50, carry the pointer 100 points up from the press at
    // 150.
    for (int y = 140; y >= 50; y -= 10) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = id();
        e.motion.x = 100;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
        SDL_PushEvent(&e);
    }
    // The content has moved up by 200, so the item now covers canvas y -200..200 and the release
    // at (200, 100) is still over it. Press and release share a target, and only the drag between
    // them keeps this from being a click.
    mouse(SDL_MOUSEBUTTONUP, 100, 50);
    ASSERT_TRUE(pump());
    EXPECT_EQ(item_clicks, 0);
    EXPECT_FLOAT_EQ(content->layout.position.y, -200);  // 100 window points up: 200 canvas units

    // Doubled, this is canvas (540, 1536), the balloon's centre. The view ends at y 1000, so the
    // list is not in the way.
    mouse(SDL_MOUSEBUTTONDOWN, 270, 768);
    mouse(SDL_MOUSEBUTTONUP, 270, 768);
    pump();
    EXPECT_EQ(balloon->clicks, 1);
}

TEST_F(sdl_window_backend_test, escape_is_the_back_key_focus_is_pause_and_closing_is_quit) {
    key(SDLK_ESCAPE);
    pump();
    // The pump sets the flag and the next frame clears it, so game code sees one press for one
    // frame.
    EXPECT_TRUE(rt.input().back_pressed);
    rt.frame(frame_seconds);
    EXPECT_FALSE(rt.input().back_pressed);

    window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    window_event(SDL_WINDOWEVENT_MINIMIZED);  // already paused: told once
    pump();
    window_event(SDL_WINDOWEVENT_RESTORED);
    window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump();
    // Four window events give two notices, because the probe hears changes of state and not each
    // event.
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A false result from the pump is how the request to quit reaches the caller.
    EXPECT_FALSE(pump());
}

TEST_F(sdl_window_backend_test, a_windowed_screenshot_is_the_frame_the_headless_backend_draws) {
    const std::string file = ::testing::TempDir() + "zelk_window_shot.png";
    window->present(rt);
    ASSERT_TRUE(window->screenshot(rt, file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_TRUE(loaded);
    // Both pictures are read below as 32-bit pixels, so the loaded PNG is brought to that layout
    // first.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    test_support::offscreen_frame headless(540, 960);
    SDL_Surface* drawn = headless.draw(rt);
    // The sizes must match before the loop, which indexes both surfaces by the screenshot's width
    // and height.
    ASSERT_EQ(shot->w, drawn->w);
    ASSERT_EQ(shot->h, drawn->h);
    int differ = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) {
            // A row starts at y * pitch, counted in bytes, and pitch may exceed the width times
            // four. The offset is therefore added to a byte pointer before the cast to pixels.
            const auto a =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch)[x];
            const auto b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(drawn->pixels) +
                                                           y * drawn->pitch)[x];
            // The mask leaves out the top byte, which holds no colour in this format and may
            // differ between equal pixels.
            differ += (a & 0xFFFFFF) != (b & 0xFFFFFF);
        }
    EXPECT_EQ(differ, 0);
    // Two blank frames would also match, so one pixel inside the button is checked for its colour.
    EXPECT_EQ(headless.at(100, 100), (test_support::rgb{255, 255, 255}));  // the button, canvas (200, 200)
    SDL_FreeSurface(shot);
    std::remove(file.c_str());
}

}  // namespace
