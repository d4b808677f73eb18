// Bodies and their objects: who drives whom, teleports, gravity scale, fixed rotation, time scale,
// and the rule that a body is in the world exactly while its object is visible.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_kit.h"
#include "support/engine_fixture.h"

namespace {

using namespace physics_kit;

using body_motion = test_support::engine_fixture;

// The holder's quarter turn maps the local offset (2, 0) to (0, 2), so the ball starts at world
// (3, 1) + (0, 2) = (3, 3). The velocity is in world axes: one second at (1, 0) leads to world (4,
// 3). That is (1, 2) from the holder, which turned back by 90 degrees is local (2, -1), hence the
// negative local y at the end.
TEST_F(body_motion, the_body_drives_its_object_even_under_a_turned_parent) {
    engine::game_object* holder = nullptr;
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) {
        holder = &s.create("holder");
        holder->position = {3, 1, 0};
        holder->rotation = 90;
        b = &holder->add_child("ball");
        b->position = {2, 0, 0};  // world (3, 3)
        b->add_component<ph::circle_collider>();
        b->add_component<ph::rigid_body>().set_gravity_scale(0);
    });
    auto* rb = b->get_component<ph::rigid_body>();
    rb->set_velocity({1, 0});
    run_seconds(1);
    EXPECT_NEAR(b->world_position().x, 4.0f, 0.05f);
    EXPECT_NEAR(b->world_position().y, 3.0f, 0.05f);
    EXPECT_NEAR(b->position.y, -1.0f, 0.05f);  // the local place, in the turned parent's frame
}

TEST_F(body_motion, moving_the_object_moves_its_body_and_move_to_keeps_the_velocity) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) {
        b = &ball(s, "ball", {0, 0});
        b->get_component<ph::rigid_body>()->set_gravity_scale(0);
    });
    auto* rb = b->get_component<ph::rigid_body>();
    auto& w = world(*rt.scenes().current());

    b->position = {5, 0, 0};  // game code moves the object
    // No frame runs between the assignment and this query, so the query itself must see the new
    // place. The ball has radius 0.25 and its centre is at x = 5, so the ray meets it at 4.75.
    auto hit = w.ray_cast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 4.75f, 1e-3f);

    rb->set_velocity({0, 2});
    // Both the object and the world's queries must show the new place at once, before a step. The
    // velocity set just before survives the jump: half a second at 2 up from y = 1 ends at y = 2.
    rb->move_to({-3, 1});
    EXPECT_NEAR(b->world_position().x, -3.0f, 1e-5f);
    EXPECT_TRUE(w.colliders_at({-3, 1}).size() == 1u);
    run_seconds(0.5);
    EXPECT_NEAR(b->position.x, -3.0f, 1e-3f);
    EXPECT_NEAR(b->position.y, 2.0f, 0.05f);
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-4f);
}

// Fall over one second from rest, by gravity scale.
struct fall_case {
    float gravity_scale;
    float drop;  // ½ g s t² with g = 9.81, within the integrator's error
};

class falling : public body_motion, public ::testing::WithParamInterface<fall_case> {};

TEST_P(falling, follows_the_gravity_scale) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) { b = &ball(s, "ball", {0, 10}); });
    b->get_component<ph::rigid_body>()->set_gravity_scale(GetParam().gravity_scale);
    run_seconds(1);
    // The tolerance has a fixed part, needed where the expected drop is 0, and a part that grows
    // with the distance. For a drop of 4.905 it is 0.05 + 0.147, about 0.2.
    EXPECT_NEAR(10.0f - b->position.y, GetParam().drop, 0.05f + std::abs(GetParam().drop) * 0.03f);
}

// No gravity, full, a quarter and reversed. A negative drop means the ball rises: with scale -1 it
// goes from 10 to about 14.9.
INSTANTIATE_TEST_SUITE_P(scales, falling,
                         ::testing::Values(fall_case{0, 0}, fall_case{1, 4.905f}, fall_case{0.25f, 1.226f},
                                           fall_case{-1, -4.905f}));

TEST_F(body_motion, fixed_rotation_keeps_an_off_centre_push_from_turning_the_body) {
    engine::game_object *free_box = nullptr, *fixed_box = nullptr;
    open_scene([&](engine::scene& s) {
        // The loop runs over the addresses of the two pointers, so slot both tells which box is
        // being set up and receives the finished object.
        for (auto** slot : {&free_box, &fixed_box}) {
            auto& o = s.create(slot == &free_box ? "free" : "fixed");
            o.position = {slot == &free_box ? -3.0f : 3.0f, 0, 0};
            o.add_component<ph::box_collider>();
            auto& rb = o.add_component<ph::rigid_body>();
            rb.set_gravity_scale(0);
            rb.set_fixed_rotation(slot == &fixed_box);
            *slot = &o;
        }
    });
    // The push is upwards but applied half a unit to the right of the centre, so it gives a free
    // body spin as well as speed. Both boxes get the same push and differ only in fixed rotation.
    for (auto* o : {free_box, fixed_box})
        o->get_component<ph::rigid_body>()->add_impulse_at({0, 1},
                                                           o->world_position() + engine::vec2{0.5f, 0});
    run_seconds(0.5);
    EXPECT_GT(std::abs(free_box->rotation), 5.0f);
    EXPECT_FLOAT_EQ(fixed_box->rotation, 0.0f);
    EXPECT_GT(fixed_box->position.y, 0.4f);  // the push still moves it
}

TEST_F(body_motion, at_time_scale_zero_nothing_moves_and_nothing_touches) {
    std::vector<std::string> lines;
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) {
        ground(s).add_component<touch_log>(lines);
        b = &ball(s, "ball", {0, 1});
    });
    rt.time().time_scale = 0;
    b->get_component<ph::rigid_body>()->set_velocity({0, -5});
    // With time running, the speed of 5 would carry the ball 10 units down in these two seconds,
    // far past the ground. It must stay exactly at its start height.
    run_seconds(2);
    EXPECT_FLOAT_EQ(b->position.y, 1.0f);
    EXPECT_TRUE(lines.empty());
    rt.time().time_scale = 1;
    run_seconds(1);
    // Only the ground has a touch_log, so one landing gives one line.
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_LT(b->position.y, 0.5f);
}

TEST_F(body_motion, a_hidden_body_is_out_of_the_world_and_comes_back_at_rest_where_its_object_is) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) { b = &ball(s, "ball", {0, 0}); });
    auto& w = world(*rt.scenes().current());
    auto* rb = b->get_component<ph::rigid_body>();
    rb->set_gravity_scale(0);
    rb->set_velocity({3, 0});
    // One frame with the velocity applied moves the ball off its start, so the place it is hidden
    // at differs from where it was created.
    run_frames(1);
    ASSERT_EQ(w.body_count(), 1u);

    b->set_active(false);
    EXPECT_EQ(w.body_count(), 0u);
    EXPECT_TRUE(w.colliders_at(b->world_position()).empty());
    const float x = b->position.x;
    run_seconds(0.5);
    EXPECT_FLOAT_EQ(b->position.x, x);

    b->position = {-4, 2, 0};  // placed by a pool while hidden
    b->set_active(true);
    EXPECT_EQ(w.body_count(), 1u);
    // Hiding drops the velocity of 3 set earlier. Were it kept, the ball would be near x = -2.5
    // after the next half second instead of still at -4.
    EXPECT_EQ(rb->velocity(), (engine::vec2{0, 0}));
    EXPECT_EQ(w.colliders_at({-4, 2}).size(), 1u);
    run_seconds(0.5);
    EXPECT_FLOAT_EQ(b->position.x, -4.0f);

    // A velocity given while hidden is kept for the return.
    b->set_active(false);
    // The order matters: a velocity set before hiding is lost, one set between hiding and showing
    // is applied on return. One second at 1 up from y = 2 gives 3, which also shows that the
    // gravity scale of 0 outlasted both hidings.
    rb->set_velocity({0, 1});
    b->set_active(true);
    run_seconds(1);
    EXPECT_NEAR(b->position.y, 3.0f, 0.05f);
}

TEST_F(body_motion, a_resting_body_falls_asleep_and_a_push_wakes_it) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) {
        ground(s);
        // The centre is one radius above the ground's top, so the ball starts in its resting place
        // and has nothing to fall before it can sleep.
        b = &ball(s, "ball", {0, 0.25f});
    });
    auto* rb = b->get_component<ph::rigid_body>();
    run_seconds(2);
    EXPECT_FALSE(rb->awake());
    const float rest = b->position.y;
    EXPECT_NEAR(rest, 0.25f, 0.02f);
    // The ball's mass is about 0.196, so an impulse of 1 gives about 5 units per second, which
    // clears the 0.05 margin easily within 0.1 s.
    rb->add_impulse({0, 1});
    EXPECT_TRUE(rb->awake());
    run_seconds(0.1);
    EXPECT_GT(b->position.y, rest + 0.05f);

    rb->set_sleeping_allowed(false);
    // The push keeps the ball in the air for about one second, so three seconds leave it about two
    // on the ground, as long as it was given to fall asleep above.
    run_seconds(3);
    EXPECT_TRUE(rb->awake());
}

// The same impulse on a ball of density-made mass and on one set heavier.
TEST_F(body_motion, a_set_mass_takes_less_speed_from_the_same_impulse) {
    engine::game_object *light = nullptr, *heavy = nullptr;
    open_scene([&](engine::scene& s) {
        light = &ball(s, "light", {-2, 0});
        heavy = &ball(s, "heavy", {2, 0});
    });
    auto* l = light->get_component<ph::rigid_body>();
    auto* h = heavy->get_component<ph::rigid_body>();
    const float density_mass = 3.14159265f * 0.25f * 0.25f;  // density 1, radius 0.25
    EXPECT_NEAR(l->mass(), density_mass, 1e-4f);
    h->set_mass(4 * density_mass);
    EXPECT_NEAR(h->mass(), 4 * density_mass, 1e-4f);
    // An impulse changes speed by impulse / mass. Using the light ball's mass as the impulse gives
    // it speed 1, and the ball four times heavier 0.25. The speeds are read without a step in
    // between.
    l->add_impulse({density_mass, 0});
    h->add_impulse({density_mass, 0});
    EXPECT_NEAR(l->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(h->velocity().x, 0.25f, 1e-4f);
    h->set_mass(0);  // back to density
    EXPECT_NEAR(h->mass(), density_mass, 1e-4f);
}

// A ball dropped from 2 m onto the ground, by its restitution: how high it is 0.6 s after the impact.
struct bounce_case {
    float restitution;
    bool bounces;
};

class bouncing : public body_motion, public ::testing::WithParamInterface<bounce_case> {};

TEST_P(bouncing, follows_the_restitution) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) {
        ground(s);
        b = &ball(s, "ball", {0, 2.25f});
        b->get_component<ph::circle_collider>()->restitution = GetParam().restitution;
    });
    // The centre falls 2 units, from 2.25 to 0.25, in sqrt(4 / 9.81), about 0.64 s, and lands at
    // about 6.3 units per second. With restitution 1 it is back near 2.2 after 0.6 s more, well
    // over the limit of 1. With 0 it stays near 0.25, under 0.3.
    run_seconds(0.64 + 0.6);  // the fall takes about 0.64 s
    if (GetParam().bounces)
        EXPECT_GT(b->position.y, 1.0f);
    else
        EXPECT_LT(b->position.y, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(restitutions, bouncing,
                         ::testing::Values(bounce_case{0, false}, bounce_case{1, true}));

TEST_F(body_motion, a_body_kept_across_scenes_moves_to_the_kept_world_and_goes_on_falling) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) { b = &ball(s, "ball", {0, 10}); });
    auto& here = world(*rt.scenes().current());
    rt.scenes().keep_across_scenes(*b);
    // The move to the kept world is checked after frames have run and before the next scene opens,
    // because here refers to the world of the scene that is about to be replaced.
    run_frames(2);
    EXPECT_EQ(here.body_count(), 0u);
    EXPECT_EQ(world(rt.scenes().kept()).body_count(), 1u);

    open_scene([](engine::scene& s) { s.create("empty"); }, "Next");
    // Taken after the new scene is open, so the drop measured next happens wholly in the kept
    // world. Half a second of falling from rest alone would be about 1.2 units, more than the 0.5
    // asked for.
    const float y = b->position.y;
    run_seconds(0.5);
    EXPECT_LT(b->position.y, y - 0.5f);
}

TEST_F(body_motion, a_kinematic_body_moves_by_its_velocity_alone) {
    engine::game_object* b = nullptr;
    open_scene([&](engine::scene& s) {
        b = &s.create("platform");
        b->add_component<ph::box_collider>().size = {3, 0.5f};
        // The velocity is given while the scene is still being built and must still be in force
        // once it goes live, taking the platform 1 unit in one second.
        b->add_component<ph::rigid_body>(ph::body_type::kinematic_body).set_velocity({1, 0});
    });
    run_seconds(1);
    EXPECT_NEAR(b->position.x, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(b->position.y, 0.0f);  // no gravity on it
}

}  // namespace
