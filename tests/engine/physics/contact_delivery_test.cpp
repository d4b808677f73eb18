// Contacts and triggers reach the hooks of both objects after the step, with the other object; exits
// come when a touching body leaves the world; handlers may tear things down while they are told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/physics_kit.h"
#include "support/engine_fixture.h"

namespace {

using namespace physics_kit;
using strings = std::vector<std::string>;

// Outlives the fixture's runtime, which tears the scene down after the test body.
strings lines;

struct contact_delivery : test_support::engine_fixture {
    contact_delivery() { lines.clear(); }
    std::size_t count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
};

TEST_F(contact_delivery, a_landing_reaches_both_objects_with_the_other_and_its_tag) {
    open_scene([](engine::scene& s) {
        ground(s).add_component<touch_log>(lines);
        ball(s, "ball", {0, 1}).add_component<touch_log>(lines);
    });
    run_seconds(1.5);  // fallen and resting
    EXPECT_EQ(lines, (strings{"ground contact_enter ball/Player", "ball contact_enter ground/Platform"}));
}

TEST_F(contact_delivery, a_platform_with_a_solid_box_and_a_catching_trigger_reports_both) {
    open_scene([](engine::scene& s) {
        auto& platform = ground(s, "platform");
        auto& catcher = platform.add_component<ph::box_collider>();
        catcher.size = {20, 1.4f};  // reaches 0.2 above the solid top
        catcher.is_trigger = true;
        ball(s, "ball", {0, 1}).add_component<touch_log>(lines);
    });
    run_seconds(1.5);
    EXPECT_EQ(lines,
              (strings{"ball trigger_enter platform/Platform", "ball contact_enter platform/Platform"}));
}

TEST_F(contact_delivery, a_handler_that_throws_is_logged_and_the_other_side_still_hears) {
    test_support::log_capture logs;
    open_scene([](engine::scene& s) {
        auto& log = ground(s).add_component<touch_log>(lines);
        log.react = [](const std::string&, engine::game_object&) { throw std::runtime_error("bad landing"); };
        ball(s, "ball", {0, 1}).add_component<touch_log>(lines);
    });
    run_seconds(1.5);
    EXPECT_EQ(count("ball contact_enter ground/Platform"), 1u);
    EXPECT_TRUE(logs.contains("exception", "bad landing"));
}

TEST_F(contact_delivery, a_trigger_area_reports_enter_and_exit_and_never_a_contact) {
    engine::game_object* ball_obj = nullptr;
    open_scene([&](engine::scene& s) {
        auto& area = s.create("finish");
        area.tag = "Finish";
        area.position = {0, 2, 0};
        auto& box = area.add_component<ph::box_collider>();
        box.size = {4, 0.5f};
        box.is_trigger = true;
        area.add_component<touch_log>(lines);
        ball_obj = &ball(s, "ball", {0, 4});
        ball_obj->add_component<touch_log>(lines);
    });
    run_seconds(2);  // through the area and on, with nothing below
    EXPECT_EQ(lines, (strings{"finish trigger_enter ball/Player", "ball trigger_enter finish/Finish",
                              "finish trigger_exit ball/Player", "ball trigger_exit finish/Finish"}));
    EXPECT_LT(ball_obj->position.y, 0.0f);  // a trigger does not hold anything up
}

// Leaving the world while touching ends the touch at once, for the partner that stays.
struct leaving {
    const char* name;
    void (*leave)(engine::game_object& ball);
    std::size_t bodies_left;  // a ball whose collider is off keeps its body
};

class a_touching_ball_that_leaves : public contact_delivery, public ::testing::WithParamInterface<leaving> {};

TEST_P(a_touching_ball_that_leaves, ends_the_touch_for_the_ground) {
    engine::game_object* ball_obj = nullptr;
    open_scene([&](engine::scene& s) {
        ground(s).add_component<touch_log>(lines);
        ball_obj = &ball(s, "ball", {0, 0.3f});
        ball_obj->add_component<touch_log>(lines);
    });
    run_seconds(0.5);
    ASSERT_EQ(count("ground contact_enter ball/Player"), 1u);
    lines.clear();

    GetParam().leave(*ball_obj);
    run_frames(2);
    EXPECT_EQ(lines, (strings{"ground contact_exit ball/Player"}));  // the leaving ball hears nothing
    EXPECT_EQ(world(*rt.scenes().current()).body_count(), GetParam().bodies_left);
}

INSTANTIATE_TEST_SUITE_P(
    ways, a_touching_ball_that_leaves,
    ::testing::Values(leaving{"hidden", [](engine::game_object& b) { b.set_active(false); }, 1},
                      leaving{"destroyed", [](engine::game_object& b) { b.destroy(); }, 1},
                      leaving{"collider_disabled",
                              [](engine::game_object& b) {
                                  b.get_component<ph::circle_collider>()->set_enabled(false);
                              },
                              2}),
    [](const auto& info) { return std::string(info.param.name); });

// Two colliders meet only when each has the other's layer in its mask.
struct masks {
    const char* name;
    std::uint16_t ground_meets, ball_meets;
    bool lands;
};

class layer_masks : public contact_delivery, public ::testing::WithParamInterface<masks> {};

TEST_P(layer_masks, decide_whether_a_ball_lands_or_falls_through) {
    engine::game_object* ball_obj = nullptr;
    open_scene([&](engine::scene& s) {
        auto& g = ground(s);
        auto& floor = *g.get_component<ph::box_collider>();
        floor.layer = 1;
        floor.collides_with = GetParam().ground_meets;
        g.add_component<touch_log>(lines);
        ball_obj = &ball(s, "ball", {0, 1});
        auto& round = *ball_obj->get_component<ph::circle_collider>();
        round.layer = 2;
        round.collides_with = GetParam().ball_meets;
    });
    run_seconds(1.5);
    EXPECT_EQ(ball_obj->position.y > 0, GetParam().lands);
    EXPECT_EQ(lines.empty(), !GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    pairs, layer_masks,
    ::testing::Values(masks{"both_meet", ph::all_layers, ph::layer_bit(1), true},
                      masks{"ground_ignores_the_ball", static_cast<std::uint16_t>(~ph::layer_bit(2)),
                            ph::all_layers, false},
                      masks{"ball_ignores_the_ground", ph::all_layers, ph::layer_bit(3), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(contact_delivery, changing_a_resting_body_to_kinematic_ends_its_touch_and_a_later_one_begins_anew) {
    engine::game_object* ball_obj = nullptr;
    open_scene([&](engine::scene& s) {
        ground(s).add_component<touch_log>(lines);
        ball_obj = &ball(s, "ball", {0, 0.3f});
    });
    run_seconds(0.5);
    auto* rb = ball_obj->get_component<ph::rigid_body>();
    rb->set_type(ph::body_type::kinematic_body);
    EXPECT_EQ(lines, (strings{"ground contact_enter ball/Player", "ground contact_exit ball/Player"}));
    rb->set_type(ph::body_type::dynamic_body);
    run_seconds(0.5);
    EXPECT_EQ(lines.back(), "ground contact_enter ball/Player");
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(contact_delivery, destroying_the_ground_under_a_resting_ball_tells_the_ball) {
    engine::game_object* ground_obj = nullptr;
    engine::game_object* ball_obj = nullptr;
    open_scene([&](engine::scene& s) {
        ground_obj = &ground(s);
        ball_obj = &ball(s, "ball", {0, 0.3f});
        ball_obj->add_component<touch_log>(lines);
    });
    run_seconds(0.5);
    lines.clear();
    ground_obj->destroy();
    run_frames(1);
    EXPECT_EQ(lines, (strings{"ball contact_exit ground/Platform"}));
    run_seconds(0.5);
    EXPECT_LT(ball_obj->position.y, -0.5f);  // and it falls
}

TEST_F(contact_delivery, a_death_area_that_hides_what_enters_and_destroys_itself_stays_consistent) {
    engine::game_object* area = nullptr;
    std::vector<engine::game_object*> balls;
    engine::scene* scene = nullptr;
    open_scene([&](engine::scene& s) {
        scene = &s;
        area = &s.create("death");
        area->tag = "Death";
        auto& box = area->add_component<ph::box_collider>();
        box.size = {10, 1};
        box.is_trigger = true;
        // Three balls reach the area in the same step.
        for (int i = 0; i < 3; ++i) {
            balls.push_back(&ball(s, "ball" + std::to_string(i), {-2.0f + 2.0f * i, 1.2f}));
            balls.back()->add_component<touch_log>(lines);
        }
        auto& log = area->add_component<touch_log>(lines);
        log.react = [&](const std::string& hook, engine::game_object& other) {
            if (hook != "trigger_enter") return;
            other.set_active(false);
            area->destroy();
            // A new body shown from inside the delivery: Box2D must not be mid-step now.
            ball(*scene, "spawned", {5.0f + 2.0f * static_cast<float>(scene->roots().size()), 5});
        };
    });
    run_seconds(1);
    // Each ball was told of the area before the area's own handler hid it, or not at all; the area
    // heard every enter followed by its exit, and nothing after it was torn down.
    for (int i = 0; i < 3; ++i) {
        const std::string b = "ball" + std::to_string(i);
        EXPECT_EQ(count("death trigger_enter " + b + "/Player"), 1u) << b;
        EXPECT_EQ(count("death trigger_exit " + b + "/Player"), 1u) << b;
        EXPECT_FALSE(balls[static_cast<std::size_t>(i)]->visible());
    }
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].starts_with("death trigger_enter ")) {
            EXPECT_EQ(lines[i + 1], "death trigger_exit " + lines[i].substr(20)) << lines[i];
        }
    }
    EXPECT_EQ(scene->roots().size(), 6u);       // the area gone; three hidden balls, three spawned
    EXPECT_EQ(world(*scene).body_count(), 3u);  // only the spawned ones are in the world
}

TEST_F(contact_delivery, a_ball_shown_again_enters_again) {
    engine::game_object* ball_obj = nullptr;
    open_scene([&](engine::scene& s) {
        ground(s).add_component<touch_log>(lines);
        ball_obj = &ball(s, "ball", {0, 0.3f});
    });
    run_seconds(0.5);
    ball_obj->set_active(false);
    run_frames(1);
    ball_obj->set_active(true);
    run_seconds(0.5);
    EXPECT_EQ(lines, (strings{"ground contact_enter ball/Player", "ground contact_exit ball/Player",
                              "ground contact_enter ball/Player"}));
}

}  // namespace
