// The pointer's index of the interface against what is on the screen: an object a tween moved
// between two presses is found where it now is and not where it was, a dragged or gliding list's
// entries where the list took them, and what is shown or hidden at once, without a frame between.
#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/input/hit_test.h"
#include "platform/engine/input/pointer_router.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll.h"
#include "support/canvas_boxes.h"
#include "support/engine_fixture.h"

namespace {

struct interface_index_test : test_support::engine_fixture {
    engine::input::pointer_router& pointer = rt.pointer();

    static engine::game_object& box(engine::game_object& parent, const std::string& name, engine::rect r) {
        auto& o = test_support::canvas_box(parent, name, r);
        o.add_component<engine::ui::image>();
        return o;
    }
    static engine::game_object& canvas(engine::scene& s) {
        auto& root = s.create("Canvas");
        engine::ui::stretch(root);
        root.add_component<engine::ui::image>();
        return root;
    }
    std::string under(engine::vec2 p) {
        engine::game_object* o = engine::input::hit(rt, p);
        return o ? o->name() : "nothing";
    }
};

TEST_F(interface_index_test, a_button_moved_by_a_tween_is_found_where_it_now_is_and_not_where_it_was) {
    engine::game_object* card = nullptr;
    engine::animator* slide = nullptr;
    int clicks = 0;
    open_scene([&](engine::scene& s) {
        card = &box(canvas(s), "Card.Tap", {100, 100, 200, 200});
        card->add_component<engine::ui::button>().on_click.connect([&clicks] { ++clicks; });
        slide = &card->add_component<engine::animator>();
        // Across several cells of the grid: 600 to the right and 900 down.
        slide->states["Slide"].position = std::pair<engine::vec3, engine::vec3>{{0, 0, 0}, {600, 900, 0}};
    });
    pointer.press({150, 150});
    pointer.release({150, 150});
    EXPECT_EQ(clicks, 1);

    slide->play("Slide");
    run_frames(8);  // half way: (400, 550) ... (600, 750), roughly
    EXPECT_NE(under({150, 150}), "Card.Tap");
    run_seconds(0.5);
    EXPECT_EQ(under({150, 150}), "Canvas");
    EXPECT_EQ(under({750, 1050}), "Card.Tap");
    pointer.press({750, 1050});
    pointer.release({750, 1050});
    pointer.press({150, 150});
    pointer.release({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(interface_index_test, a_list_dragged_or_gliding_brings_its_entries_under_the_finger) {
    engine::game_object* content = nullptr;
    engine::ui::scroll_rect* list = nullptr;
    open_scene([&](engine::scene& s) {
        auto& view = box(canvas(s), "view", {0, 200, 500, 600});
        list = &view.add_component<engine::ui::scroll_rect>();
        list->horizontal = false;
        content = &box(view, "content", {0, 0, 500, 3000});
        list->content = content;
        for (int i = 0; i < 30; ++i)
            box(*content, "Item.Tap_" + std::to_string(i), {0, 100.0f * i, 500, 100})
                .add_component<engine::ui::button>();
    });
    EXPECT_EQ(under({100, 250}), "Item.Tap_0");
    EXPECT_EQ(under({100, 1000}), "Canvas");  // below the view: the later items are clipped away

    // Dragged up by 1000 with no frame between: the press after it finds item 10 at once.
    pointer.press({100, 700});
    pointer.move({100, 600});
    pointer.move({100, -300});
    pointer.release({100, -300});
    EXPECT_FLOAT_EQ(content->layout.position.y, -1000);
    EXPECT_EQ(under({100, 250}), "Item.Tap_10");

    // Let go at speed, it glides on over the next frames, and a press follows it.
    run_seconds(0.3);
    const float at = -content->layout.position.y;
    ASSERT_GT(at, 1000);
    EXPECT_EQ(under({100, 250}), "Item.Tap_" + std::to_string(static_cast<int>((50 + at) / 100)));
}

TEST_F(interface_index_test, what_a_click_shows_or_hides_counts_for_the_next_press_at_once) {
    engine::game_object* shade = nullptr;
    int opened = 0;
    open_scene([&](engine::scene& s) {
        auto& root = canvas(s);
        auto& open = box(root, "Open.Tap", {100, 100, 300, 300});
        open.add_component<engine::ui::button>().on_click.connect([&] {
            ++opened;
            shade->set_active(true);
        });
        shade = &box(root, "shade", {0, 0, 1080, 1920});
        box(*shade, "Close.Tap", {700, 1500, 200, 100}).add_component<engine::ui::button>().on_click.connect(
            [&] { shade->set_active(false); });
        shade->set_active(false);
    });
    pointer.press({200, 200});
    pointer.release({200, 200});
    EXPECT_EQ(under({200, 200}), "shade");
    EXPECT_EQ(under({800, 1550}), "Close.Tap");
    pointer.press({800, 1550});
    pointer.release({800, 1550});
    EXPECT_EQ(under({200, 200}), "Open.Tap");
    EXPECT_EQ(under({800, 1550}), "Canvas");
    EXPECT_EQ(opened, 1);
}

// The entry is told first, then its parent becomes a list: the list's clip still holds for it.
TEST_F(interface_index_test, an_object_that_becomes_a_list_clips_what_was_shown_in_it_just_before) {
    engine::game_object *view = nullptr, *entry = nullptr;
    open_scene([&](engine::scene& s) {
        view = &box(canvas(s), "view", {0, 0, 400, 400});
        entry = &box(*view, "Entry.Tap", {0, 300, 400, 400});  // half below the view
        entry->add_component<engine::ui::button>();
        entry->set_active(false);
    });
    EXPECT_EQ(under({100, 350}), "view");
    entry->set_active(true);
    view->add_component<engine::ui::scroll_rect>().content = entry;
    EXPECT_EQ(under({100, 350}), "Entry.Tap");
    EXPECT_EQ(under({100, 600}), "Canvas");
}

TEST_F(interface_index_test, objects_reaching_past_the_canvas_are_found_up_to_its_edges_and_not_beyond) {
    open_scene([&](engine::scene& s) {
        auto& root = s.create("Canvas");
        engine::ui::stretch(root);
        box(root, "corner", {-50, -50, 100, 100});
        box(root, "far_corner", {1040, 1880, 100, 100});
        auto& turned = box(root, "turned", {540, 960, 200, 200});
        turned.layout.pivot = {0.5f, 0.5f};  // centred on (540, 960)
        turned.rotation = 45;                // a diamond reaching 141 out
    });
    EXPECT_EQ(under({0, 0}), "corner");
    EXPECT_EQ(under({1080, 1920}), "far_corner");
    EXPECT_EQ(under({-10, -10}), "nothing");
    EXPECT_EQ(under({1090, 1900}), "nothing");
    EXPECT_EQ(under({540, 960 - 139}), "turned");
    EXPECT_EQ(under({540 - 139, 960}), "turned");
    EXPECT_EQ(under({440 + 5, 860 + 5}), "nothing");  // the square's corner, outside the diamond
}

}  // namespace
