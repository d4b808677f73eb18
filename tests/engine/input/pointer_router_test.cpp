// The mouse as the touch: which object a press reaches, when a release clicks, and how a press in a
// scroll list becomes a drag of the list.
#include <gtest/gtest.h>

#include "platform/engine/input/hit_test.h"
#include "platform/engine/input/pointer_router.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "support/canvas_boxes.h"
#include "support/engine_fixture.h"

namespace {

struct counting_button : engine::component {
    int downs = 0, ups = 0, exits = 0;
    void on_pointer_down() override { ++downs; }
    void on_pointer_up() override { ++ups; }
    void on_pointer_exit() override { ++exits; }
};

struct pointer_router_test : test_support::engine_fixture {
    engine::input::pointer_router& pointer = rt.pointer();

    static engine::game_object& at(engine::game_object& parent, const std::string& name, engine::rect r) {
        return test_support::canvas_box(parent, name, r);
    }
    static engine::game_object& canvas(engine::scene& s) {
        auto& root = s.create("Canvas");
        engine::ui::stretch(root);
        root.add_component<engine::ui::image>();  // the backdrop takes the pointer but reacts to nothing
        return root;
    }
    static engine::ui::button& button(engine::game_object& o, int& clicks) {
        o.add_component<engine::ui::image>();
        auto& b = o.add_component<engine::ui::button>();
        b.on_click.connect([&clicks] { ++clicks; });
        return b;
    }
    void tap(engine::vec2 p) {
        pointer.press(p);
        pointer.release(p);
    }
};

TEST_F(pointer_router_test, the_top_most_object_takes_the_tap_and_an_icon_passes_it_to_its_button) {
    int under = 0, over = 0;
    open_scene([&](engine::scene& s) {
        auto& root = canvas(s);
        button(at(root, "Under.Tap", {100, 100, 300, 300}), under);
        auto& top = at(root, "Over.Tap", {200, 200, 300, 300});
        button(top, over);
        at(top, "icon", {0, 0, 100, 100}).add_component<engine::ui::image>();
        auto& glass = at(root, "glass", {0, 0, 1080, 150}).add_component<engine::ui::image>();
        glass.raycast_target = false;
    });
    tap({150, 150});  // under the glass, which lets the pointer through
    tap({250, 250});  // on the icon of the upper button
    tap({450, 450});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 2);
    EXPECT_EQ(engine::input::hit(rt, {50, 50})->name(), "Canvas");
}

TEST_F(pointer_router_test, hidden_objects_take_nothing_and_a_pointer_target_stops_the_pointer) {
    int clicks = 0;
    engine::game_object* cover = nullptr;
    counting_button* card = nullptr;
    open_scene([&](engine::scene& s) {
        auto& root = canvas(s);
        button(at(root, "Button.Tap", {0, 0, 400, 400}), clicks);
        cover = &at(root, "cover", {0, 0, 400, 400});
        cover->add_component<engine::ui::image>();
        cover->set_active(false);
        auto& c = at(root, "card", {500, 0, 100, 100});
        c.add_component<engine::ui::pointer_target>();
        card = &c.add_component<counting_button>();
    });
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    cover->set_active(true);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::input::hit(rt, {100, 100}), cover);
    // Drawn first, the cover lies beneath the button again.
    cover->set_sibling_index(0);
    tap({100, 100});
    EXPECT_EQ(clicks, 2);
    tap({550, 50});
    EXPECT_EQ(card->downs, 1);
    EXPECT_EQ(card->ups, 1);
}

// Objects moved by their fields, as tweens and game code move them during a frame, are touched where
// that frame left them.
TEST_F(pointer_router_test, turned_and_scaled_objects_are_touched_where_they_are_drawn) {
    engine::game_object *panel = nullptr, *turned = nullptr;
    open_scene([&](engine::scene& s) {
        auto& root = canvas(s);
        panel = &at(root, "panel", {100, 100, 400, 400});
        panel->layout.pivot = {0.5f, 0.5f};
        panel->layout.position = {300, 300};  // centred on (300, 300)
        int unused = 0;
        button(at(*panel, "Panel.Tap", {0, 0, 100, 100}), unused);  // the panel's top left corner
        turned = &at(root, "Turned.Tap", {700, 700, 200, 20});
        turned->layout.pivot = {0.5f, 0.5f};
        turned->layout.position = {800, 710};  // a bar centred on (800, 710)
        button(*turned, unused);
    });
    EXPECT_EQ(engine::input::hit(rt, {120, 120})->name(), "Panel.Tap");
    panel->scale = {0.5f, 0.5f};  // shrunk about its centre: its corner moves to (200, 200)
    run_frames(1);
    EXPECT_EQ(engine::input::hit(rt, {120, 120})->name(), "Canvas");
    EXPECT_EQ(engine::input::hit(rt, {220, 220})->name(), "Panel.Tap");
    EXPECT_EQ(engine::input::hit(rt, {890, 710})->name(), "Turned.Tap");
    turned->rotation = 90;  // now upright: 20 wide, 200 high
    run_frames(1);
    EXPECT_EQ(engine::input::hit(rt, {890, 710})->name(), "Canvas");
    EXPECT_EQ(engine::input::hit(rt, {800, 790})->name(), "Turned.Tap");
}

TEST_F(pointer_router_test, a_release_clicks_only_where_the_press_began_and_leaving_cancels) {
    int clicks = 0;
    engine::ui::button* b = nullptr;
    counting_button* probe = nullptr;
    open_scene([&](engine::scene& s) {
        auto& o = at(canvas(s), "Button.Tap", {100, 100, 200, 200});
        b = &button(o, clicks);
        probe = &o.add_component<counting_button>();
    });
    pointer.press({150, 150});
    EXPECT_TRUE(b->pressed());
    pointer.move({600, 600});
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(probe->exits, 1);
    pointer.move({150, 150});  // coming back does not revive the tap
    pointer.release({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(probe->ups, 1);

    pointer.press({150, 150});
    pointer.leave();  // out of the window
    pointer.release({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(probe->exits, 2);

    // A second press without a release lets the first go, and clicks nothing.
    pointer.press({150, 150});
    pointer.press({150, 150});
    EXPECT_EQ(probe->ups, 3);
    EXPECT_EQ(probe->downs, 4);
    pointer.release({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(pointer_router_test, a_press_in_a_scroll_list_becomes_a_drag_of_the_list) {
    int clicks = 0;
    engine::game_object* content = nullptr;
    engine::ui::scroll_rect* list = nullptr;
    open_scene([&](engine::scene& s) {
        auto& view = at(canvas(s), "view", {0, 0, 500, 500});
        view.add_component<engine::ui::image>();
        list = &view.add_component<engine::ui::scroll_rect>();
        content = &at(view, "content", {0, 0, 500, 2000});
        list->content = content;
        button(at(*content, "Item.Tap_0", {0, 0, 500, 200}), clicks);
        button(at(*content, "Item.Tap_9", {0, 1800, 500, 200}), clicks);
    });
    // Small jitter is still a tap.
    pointer.press({100, 100});
    pointer.move({104, 103});
    pointer.release({104, 103});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content->layout.position.y, 0);

    pointer.press({100, 300});
    pointer.move({100, 250});
    pointer.move({100, 100});
    EXPECT_TRUE(pointer.dragging());
    pointer.release({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(content->layout.position.y, -200);
    // The last item is outside the view: clipped away, it takes no tap there...
    EXPECT_NE(engine::input::hit(rt, {100, 1700})->name(), "Item.Tap_9");
}

TEST_F(pointer_router_test, a_pressed_object_destroyed_before_the_release_is_not_touched) {
    int clicks = 0;
    engine::game_object* target = nullptr;
    open_scene([&](engine::scene& s) {
        target = &at(canvas(s), "Button.Tap", {0, 0, 200, 200});
        button(*target, clicks);
    });
    pointer.press({50, 50});
    target->destroy();
    run_frames(1);
    pointer.move({60, 60});
    pointer.release({50, 50});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
