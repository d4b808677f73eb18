// World objects take the pointer through the scene's camera: on their sprite's rectangle, or on the
// shape of a collider; the interface above them covers them.
#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/input/hit_test.h"
#include "platform/engine/input/pointer_router.h"
#include "platform/engine/input/pointer_shape.h"
#include "platform/engine/input/touch_points.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/circle_collider.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/pointer_target.h"
#include "support/engine_fixture.h"

namespace {

struct balloon : engine::ui::pointer_target {
    int clicks = 0;
    void on_pointer_click() override { ++clicks; }
};

// A round collider of radius 1 about its object.
struct round_collider : engine::component, engine::input::pointer_shape {
    bool contains_world_point(engine::vec2 p) const override {
        const engine::vec2 d = p - engine::vec2{object().position.x, object().position.y};
        return d.x * d.x + d.y * d.y <= 1;
    }
    engine::rect world_bounds() const override {
        return {object().position.x - 1, object().position.y - 1, 2, 2};
    }
};

struct world_hit_test : test_support::engine_fixture {
    // The camera shows 10 world units from bottom to top: 192 canvas units per world unit, the world's
    // origin at the canvas centre (540, 960), y up.
    static engine::vec2 on_canvas(float wx, float wy) { return {540 + wx * 192, 960 - wy * 192}; }

    static engine::game_object& sprite(engine::scene& s, const std::string& name, engine::vec3 at,
                                       int order) {
        auto& o = s.create(name);
        o.position = at;
        auto& r = o.add_component<engine::sprite_renderer>();
        r.size = {2, 2};
        r.sorting_order = order;
        return o;
    }
};

TEST_F(world_hit_test, sprites_are_touched_through_the_camera_by_sorting_order_and_under_the_interface) {
    engine::game_object *low = nullptr, *high = nullptr, *scenery = nullptr, *ring = nullptr;
    engine::ui::image* shade = nullptr;
    balloon* high_balloon = nullptr;
    open_scene([&](engine::scene& s) {
        auto& cam = s.create("Main Camera");
        cam.add_component<engine::camera>().half_height = 5;
        scenery = &sprite(s, "backdrop", {0, 0, 0}, -10);  // a picture only: not tappable
        scenery->get_component<engine::sprite_renderer>()->size = {20, 20};
        high = &sprite(s, "high", {1, 0, 0}, 5);
        high_balloon = &high->add_component<balloon>();
        low = &sprite(s, "low", {0, 0, 0}, 1);  // later in the tree, yet beneath by its order
        low->add_component<balloon>();
        ring = &s.create("ring");
        ring->position = {-3, 3, 0};
        ring->add_component<round_collider>();
        auto& canvas = s.create("Canvas");
        engine::ui::stretch(canvas);
        auto& top = canvas.add_child("shade");
        engine::ui::place(top, {0.5f, 0.5f}, {0, 0}, {1080, 100});
        shade = &top.add_component<engine::ui::image>();
        shade->raycast_target = false;
    });
    EXPECT_EQ(engine::input::hit(rt, on_canvas(0.5f, 0.5f)), high);
    EXPECT_EQ(engine::input::hit(rt, on_canvas(-0.5f, -0.5f)), low);
    EXPECT_EQ(engine::input::hit(rt, on_canvas(4, -4)), nullptr);  // only the scenery is there
    EXPECT_EQ(engine::input::hit(rt, on_canvas(-3.5f, 3.5f)), ring);
    EXPECT_EQ(engine::input::hit(rt, on_canvas(-2.2f, 3.8f)), nullptr);  // in the ring's box, off its circle

    // A tap on the world object clicks it, through the same pointer as the mouse.
    rt.pointer().press(on_canvas(1.5f, 0.1f));
    rt.pointer().release(on_canvas(1.5f, 0.1f));
    EXPECT_EQ(high_balloon->clicks, 1);

    // The band across the middle of the interface covers the world once it takes the pointer.
    shade->raycast_target = true;
    EXPECT_EQ(engine::input::hit(rt, on_canvas(0.5f, 0.1f))->name(), "shade");

    // Following the camera: looking one unit further left, a canvas point shows the world one unit on.
    shade->raycast_target = false;
    EXPECT_EQ(engine::input::hit(rt, on_canvas(2.5f, 0.5f)), nullptr);
    rt.scenes().current()->roots().front()->get_component<engine::camera>()->position = {-1, 0};
    EXPECT_EQ(engine::input::hit(rt, on_canvas(2.5f, 0.5f)), high);
}

// With the physics world: a target is touched on its collider's outline; a wall's collider, which
// wants no pointer, does not stop the finger.
TEST_F(world_hit_test, colliders_give_their_outline_and_only_to_objects_that_want_the_pointer) {
    engine::game_object *disc = nullptr, *behind = nullptr;
    open_scene([&](engine::scene& s) {
        s.create("Main Camera").add_component<engine::camera>();
        behind = &sprite(s, "Game_4.Target_0", {3, 0, 0}, 0);
        behind->add_component<balloon>();
        auto& wall = s.create("wall");
        wall.position = {3, 0, 0};
        wall.add_component<engine::physics::box_collider>().size = {4, 4};
        disc = &s.create("Game_4.Target_1");
        disc->position = {-2, 0, 0};
        disc->add_component<engine::physics::circle_collider>().radius = 1;
        disc->add_component<balloon>();
    });
    EXPECT_EQ(engine::input::hit(rt, on_canvas(-2.5f, 0.5f)), disc);
    EXPECT_EQ(engine::input::hit(rt, on_canvas(-2.9f, 0.9f)), nullptr);  // in the disc's box, off the disc
    EXPECT_EQ(engine::input::hit(rt, on_canvas(3.2f, 0.2f)), behind);

    // A script's touch points of the disc all lie on it, its centre first.
    const std::vector<engine::vec2> points = engine::input::touch_points(*disc);
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points.front().x, on_canvas(-2, 0).x, 0.01f);
    EXPECT_NEAR(points.front().y, on_canvas(-2, 0).y, 0.01f);
    for (const engine::vec2& p : points) EXPECT_EQ(engine::input::hit(rt, p), disc) << p.x << ", " << p.y;

    // Moved by game code, the collider follows before the next press.
    disc->position = {-2, 3, 0};
    EXPECT_EQ(engine::input::hit(rt, on_canvas(-2, 3)), disc);
    EXPECT_EQ(engine::input::hit(rt, on_canvas(-2, 0)), nullptr);
}

TEST_F(world_hit_test, a_world_press_that_slides_off_the_sprite_does_not_click) {
    balloon* b = nullptr;
    open_scene([&](engine::scene& s) {
        s.create("Main Camera").add_component<engine::camera>();
        b = &sprite(s, "Game_2.Balloon_0", {0, 0, 0}, 0).add_component<balloon>();
    });
    rt.pointer().press(on_canvas(0, 0));
    rt.pointer().move(on_canvas(3, 0));
    rt.pointer().release(on_canvas(0, 0));
    EXPECT_EQ(b->clicks, 0);
}

// The hit list keeps the scene's camera between presses; once the camera's object is destroyed the
// world takes no pointer and has no touch points, until another camera shows it.
TEST_F(world_hit_test, a_destroyed_camera_shows_the_pointer_no_world_until_another_comes) {
    engine::game_object *cam = nullptr, *target = nullptr;
    engine::scene& s = open_scene([&](engine::scene& s) {
        cam = &s.create("Main Camera");
        cam->add_component<engine::camera>().half_height = 5;
        target = &sprite(s, "target", {0, 0, 0}, 0);
        target->add_component<balloon>();
    });
    ASSERT_EQ(engine::input::hit(rt, on_canvas(0, 0)), target);
    cam->destroy();
    run_frames(1);
    EXPECT_EQ(engine::input::hit(rt, on_canvas(0, 0)), nullptr);
    EXPECT_TRUE(engine::input::touch_points(*target).empty());
    EXPECT_FALSE(engine::input::lies_on(*target, on_canvas(0, 0)));

    s.create("Second Camera").add_component<engine::camera>().half_height = 5;
    EXPECT_EQ(engine::input::hit(rt, on_canvas(0, 0)), target);
}

}  // namespace
