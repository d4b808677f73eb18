// The script's pointer lines go through the engine's hit test: they reach what a finger would, and
// fail naming what is in the way when it would not.
#include <gtest/gtest.h>

#include <vector>

#include "app/script_runner.h"
#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

struct counter : engine::ui::pointer_target {
    int downs = 0, ups = 0, clicks = 0;
    void on_pointer_down() override { ++downs; }
    void on_pointer_up() override { ++ups; }
    void on_pointer_click() override { ++clicks; }
};

struct pointer_lines_test : test_support::engine_fixture {
    app::script_runner runner{rt, [this] { rt.frame(frame_seconds); }, frame_seconds};
    int open_clicks = 0, under_clicks = 0;
    engine::game_object* shade = nullptr;
    counter* balloon = nullptr;

    static engine::game_object& placed(engine::game_object& parent, const std::string& name, engine::vec2 at,
                                       engine::vec2 size) {
        auto& o = parent.add_child(name);
        engine::ui::place(o, {0, 0}, at, size);
        o.layout.pivot = {0, 0};  // `at` is the top left corner
        return o;
    }
    static void make_button(engine::game_object& o, int& clicks) {
        o.add_component<engine::ui::image>();
        o.add_component<engine::ui::button>().on_click.connect([&clicks] { ++clicks; });
    }

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            // A world beneath the interface: a balloon at the world's origin, the canvas's centre.
            s.create("Main Camera").add_component<engine::camera>();
            auto& b = s.create("Game_2.Balloon_1");
            b.add_component<engine::sprite_renderer>().size = {1, 1};
            balloon = &b.add_component<counter>();

            auto& canvas = s.create("Canvas");
            engine::ui::stretch(canvas);
            auto& open = placed(canvas, "Menu.Open", {200, 200}, {300, 120});
            make_button(open, open_clicks);
            auto& label = open.add_child("label");
            engine::ui::stretch(label);
            label.add_component<engine::ui::text>("Open");
            make_button(placed(canvas, "Menu.Under", {200, 1500}, {300, 120}), under_clicks);
            placed(canvas, "Menu.Away", {1200, 200}, {100, 100}).add_component<engine::ui::button>();

            auto& view = placed(canvas, "list", {600, 200}, {300, 300});
            view.add_component<engine::ui::image>();
            auto& list = view.add_component<engine::ui::scroll_rect>();
            auto& content = placed(view, "content", {0, 0}, {300, 1000});
            list.content = &content;
            placed(content, "List.Item_0", {0, 0}, {300, 100}).add_component<engine::ui::button>();
            placed(content, "List.Item_5", {0, 500}, {300, 100}).add_component<engine::ui::button>();

            // A modal shade over the lower half of the screen and the world's centre.
            shade = &placed(canvas, "shade", {0, 850}, {1080, 1070});
            shade->add_component<engine::ui::image>();
            shade->set_active(false);
        });
    }
};

TEST_F(pointer_lines_test, taps_reach_buttons_their_labels_and_world_objects_by_name) {
    EXPECT_EQ(runner.run_line("tap Menu.Open"), "");
    EXPECT_EQ(runner.run_line("tap label"), "");  // a finger on the label presses its button
    EXPECT_EQ(open_clicks, 2);
    EXPECT_EQ(runner.run_line("tap Game_2.Balloon_1"), "");
    EXPECT_EQ(balloon->clicks, 1);
    EXPECT_EQ(runner.run_line("press Game_2.Balloon_1"), "");
    EXPECT_EQ(balloon->downs, 2);
    EXPECT_EQ(rt.pointer().pressed()->name(), "Game_2.Balloon_1");
    EXPECT_EQ(runner.run_line("release Game_2.Balloon_1"), "");
    EXPECT_EQ(balloon->clicks, 2);
    EXPECT_EQ(rt.pointer().held(), false);
}

TEST_F(pointer_lines_test, a_line_a_finger_could_not_do_fails_naming_what_is_in_the_way) {
    shade->set_active(true);
    struct row {
        const char* line;
        const char* error_part;
    };
    const row rows[] = {
        {"tap Menu.Under", "covered by Canvas/shade"},
        {"press Menu.Under", "covered by Canvas/shade"},
        {"tap Game_2.Balloon_1", "covered by Canvas/shade"},
        {"tap List.Item_5", "'List.Item_5' is out of view in Canvas/list"},
        {"tap Menu.Away", "'Menu.Away' is off the screen"},
        {"release Menu.Open", "nothing is pressed"},
    };
    for (const row& r : rows) {
        const std::string error = runner.run_line(r.line);
        EXPECT_NE(error.find(r.error_part), std::string::npos) << r.line << " -> " << error;
    }
    EXPECT_EQ(under_clicks, 0);
    EXPECT_EQ(balloon->downs, 0);
    EXPECT_EQ(runner.run_line("tap List.Item_0"), "");  // the visible part of the list is reachable

    testing::internal::CaptureStderr();
    EXPECT_NE(runner.run("wait 0.1\ntap Menu.Under\n", "shade.txt"), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("shade.txt:2: tap Menu.Under: covered by Canvas/shade"), std::string::npos) << err;
}

TEST_F(pointer_lines_test, a_drag_scrolls_a_list_so_a_row_below_comes_within_reach) {
    EXPECT_NE(runner.run_line("tap List.Item_5").find("out of view"), std::string::npos);
    EXPECT_EQ(runner.run_line("drag List.Item_0 0 -400"), "");
    EXPECT_FALSE(rt.pointer().held());
    EXPECT_EQ(runner.run_line("tap List.Item_5"), "");
    EXPECT_NE(runner.run_line("drag List.Item_0 0").find("drag needs"), std::string::npos);
    EXPECT_NE(runner.run_line("drag Menu.Away 0 -50").find("off the screen"), std::string::npos);
}

// A held button whose press opens another scene: the frames of the hold free the button with its
// scene, and the release must not reach for it. The new scene makes many objects as it starts, so
// the freed memory is soon in use again: a release that still reached for the old button would land
// on one of them.
struct opens_on_press : engine::component {
    void on_pointer_down() override { engine::runtime::current().scenes().open("Next"); }
};

struct fills_the_scene : engine::component {
    std::vector<counter*>* made = nullptr;
    void on_start() override {
        for (int i = 0; i < 64; ++i) made->push_back(&object().add_child("filler").add_component<counter>());
    }
};

TEST_F(pointer_lines_test, a_hold_whose_target_is_freed_meanwhile_lets_go_where_it_pressed) {
    std::vector<counter*> made;
    rt.scenes().register_scene("Next", [&](engine::scene& s) {
        auto& canvas = s.create("Canvas");
        engine::ui::stretch(canvas);
        canvas.add_component<fills_the_scene>().made = &made;
    });
    engine::game_object* held = rt.scenes().current()->roots().back()->find_child("Menu.Open");
    held->add_component<opens_on_press>();
    const engine::handle<engine::game_object> watch(held);

    EXPECT_EQ(runner.run_line("hold Menu.Open 0.5"), "");
    EXPECT_FALSE(watch.alive());
    ASSERT_FALSE(made.empty());
    for (const counter* c : made) {
        EXPECT_EQ(c->ups, 0);
        EXPECT_EQ(c->clicks, 0);
    }
    EXPECT_FALSE(rt.pointer().held());
}

}  // namespace
