// A hidden object's body is parked, not freed: it takes no part in the world (no touches, no queries)
// and comes back, with the same Box2D body, as a new arrival whose touches begin anew. So is a
// collider turned off on a body that stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics_kit.h"
#include "support/engine_fixture.h"

namespace {

using namespace physics_kit;
using strings = std::vector<std::string>;

// Outlives the fixture's runtime, which tears the scene down after the test body.
strings lines;

struct parked_bodies : test_support::engine_fixture {
    parked_bodies() { lines.clear(); }
    ph::physics_world& w() { return world(*rt.scenes().current()); }
};

engine::game_object& area(engine::scene& s) {
    auto& a = s.create("area");
    a.tag = "Death";
    auto& box = a.add_component<ph::box_collider>();
    box.size = {4, 4};
    box.is_trigger = true;
    a.add_component<touch_log>(lines);
    return a;
}

TEST_F(parked_bodies, a_hidden_body_is_kept_out_of_play_and_its_return_makes_no_new_one) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) {
        b = &ball(s, "ball", {0, 0});
        b->get_component<ph::rigid_body>()->set_gravity_scale(0);
    });
    run_frames(1);
    EXPECT_EQ(w().body_count(), 1u);
    EXPECT_EQ(w().parked_body_count(), 0u);
    for (int round = 0; round < 3; ++round) {
        b->set_active(false);
        EXPECT_EQ(w().body_count(), 0u);
        EXPECT_EQ(w().parked_body_count(), 1u);
        EXPECT_FALSE(b->get_component<ph::rigid_body>()->in_world());
        EXPECT_FALSE(b->get_component<ph::circle_collider>()->in_world());
        b->set_active(true);
        EXPECT_EQ(w().body_count(), 1u);
        EXPECT_EQ(w().parked_body_count(), 0u);
        EXPECT_TRUE(b->get_component<ph::circle_collider>()->in_world());
    }
}

// Idle pool items lie on top of each other where the pool stands, which may be inside an area.
TEST_F(parked_bodies, idle_items_lying_on_each_other_and_on_an_area_hear_nothing_until_one_comes_out) {
    std::vector<engine::game_object*> items;
    open_scene([&](engine::scene& s) {
        area(s);
        for (int i = 0; i < 3; ++i) {
            items.push_back(&ball(s, "item" + std::to_string(i), {0, 0}));
            items.back()->get_component<ph::rigid_body>()->set_gravity_scale(0);
            items.back()->add_component<touch_log>(lines);
        }
    });
    run_frames(2);  // all three shown: they meet the area and each other
    ASSERT_FALSE(lines.empty());
    for (auto* it : items) it->set_active(false);
    lines.clear();
    for (auto* it : items) it->position = {0.1f, 0.1f, 0};  // moved while idle, still in the area
    run_seconds(0.5);
    EXPECT_EQ(lines, strings{});
    EXPECT_TRUE(w().colliders_at({0.1f, 0.1f}, {engine::physics::all_layers, false}).empty());

    items[1]->set_active(true);
    run_frames(2);
    EXPECT_EQ(lines, (strings{"area trigger_enter item1/Player", "item1 trigger_enter area/Death"}));
    EXPECT_NEAR(items[1]->world_position().x, 0.1f, 1e-4);  // back where it was put, not where it left
}

// A collider turned off and on again before the next step (a pooled item taken back at once) must
// not keep its old touch in Box2D: the touch ends and begins anew, as for a new arrival.
struct turning {
    const char* name;
    bool back_on;  // on again before the step
    strings heard;
};

class a_resting_ball_whose_collider_is_turned : public parked_bodies,
                                                public ::testing::WithParamInterface<turning> {};

TEST_P(a_resting_ball_whose_collider_is_turned, ends_its_touch_and_begins_it_anew_only_when_back) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) {
        ground(s).add_component<touch_log>(lines);
        b = &ball(s, "ball", {0, 0.3f});
        b->add_component<touch_log>(lines);
    });
    run_seconds(0.5);
    lines.clear();
    auto* c = b->get_component<ph::circle_collider>();
    c->set_enabled(false);
    EXPECT_TRUE(w().colliders_at(b->world_position()).empty());
    EXPECT_FALSE(w().ray_cast(b->world_position() + engine::vec2{-2, 0}, {1, 0}, 4).has_value());
    if (GetParam().back_on) c->set_enabled(true);
    run_frames(3);
    EXPECT_EQ(lines, GetParam().heard);
    EXPECT_EQ(w().body_count(), 2u);  // the ball's body stays in play either way
}

INSTANTIATE_TEST_SUITE_P(
    ways, a_resting_ball_whose_collider_is_turned,
    ::testing::Values(turning{"off", false, {"ground contact_exit ball/Player"}},
                      turning{"off_and_on",
                              true,
                              {"ground contact_exit ball/Player", "ground contact_enter ball/Player",
                               "ball contact_enter ground/Platform"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
