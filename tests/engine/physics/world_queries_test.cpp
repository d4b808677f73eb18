// Rays and points find the right shapes, nearest first, through the filters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/physics_kit.h"
#include "platform/engine/physics/edge_collider.h"
#include "platform/engine/physics/polygon_collider.h"
#include "support/engine_fixture.h"

namespace {

using namespace physics_kit;

// Along the x axis: a box at x = 2 (layer 0), a trigger at x = 5 (layer 1), a wall at x = 8 (layer 2).
struct world_queries : test_support::engine_fixture {
    // Set in SetUp once the scene is open, and belongs to that scene, so it holds only while that
    // scene is the current one.
    ph::physics_world* w = nullptr;
    void SetUp() override {
        open_scene([&](engine::scene& s) {
            // The boxes keep the collider's default size, one unit a side: the box at x = 2 spans
            // 1.5..2.5, the trigger at x = 5 spans 4.5..5.5. None gets a rigid body.
            auto place = [&](const char* name, float x, int layer, bool trigger) -> engine::game_object& {
                auto& o = s.create(name);
                o.position = {x, 0, 0};
                auto& box = o.add_component<ph::box_collider>();
                box.layer = layer;
                box.is_trigger = trigger;
                return o;
            };
            place("box", 2, 0, false);
            place("trigger", 5, 1, true);
            auto& wall = s.create("wall");
            wall.position = {8, 0, 0};
            auto& edge = wall.add_component<ph::edge_collider>();
            // The points are relative to the object, so the wall runs from (8, -2) to (8, 2) and
            // crosses the x axis at x = 8.
            edge.points = {{0, -2}, {0, 2}};
            edge.layer = 2;
        });
        w = &world(*rt.scenes().current());
    }
};

TEST_F(world_queries, the_first_hit_is_the_nearest_with_its_point_normal_and_fraction) {
    auto hit = w->ray_cast({0, 0}, {2, 0}, 10);  // the direction's length does not matter
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "box");
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    // The fraction is of the cast's length, not of the direction's: 1.5 of 10 is 0.15.
    EXPECT_NEAR(hit->fraction, 0.15f, 1e-4f);

    auto back = w->ray_cast({10, 0}, {-1, 0}, 10);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->object->name(), "wall");
    EXPECT_NEAR(back->normal.x, 1.0f, 1e-4f);  // the edge is solid from both sides

    EXPECT_FALSE(w->ray_cast({0, 0}, {1, 0}, 1.4f));  // short of the box
    EXPECT_FALSE(w->ray_cast({0, 0}, {0, 1}, 10));
    EXPECT_FALSE(w->ray_cast({0, 0}, {0, 0}, 10));  // no direction, no ray
}

TEST_F(world_queries, all_hits_come_nearest_first_and_the_filter_leaves_out_layers_and_triggers) {
    // Keeps the order of the hits, so comparing the names checks the order too.
    auto names = [](const std::vector<ph::ray_hit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.object->name());
        return out;
    };
    using strings = std::vector<std::string>;
    EXPECT_EQ(names(w->ray_cast_all({0, 0}, {1, 0}, 20)), (strings{"box", "trigger", "wall"}));
    // The complement widens to int, hence the cast back to the mask's 16 bits. Without layer 0 the
    // box drops out.
    EXPECT_EQ(
        names(w->ray_cast_all({0, 0}, {1, 0}, 20,
                              {.layers = static_cast<std::uint16_t>(ph::all_layers & ~ph::layer_bit(0))})),
        (strings{"trigger", "wall"}));
    EXPECT_EQ(names(w->ray_cast_all({0, 0}, {1, 0}, 20, {.triggers = false})), (strings{"box", "wall"}));
    // The filter applies before the nearest hit is chosen: the box and the trigger are closer but
    // on other layers, so the ray goes on to the wall.
    auto first = w->ray_cast({0, 0}, {1, 0}, 20, {.layers = ph::layer_bit(2)});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object->name(), "wall");
}

TEST_F(world_queries, a_collider_without_a_body_follows_its_object_when_game_code_moves_it) {
    auto& box = *rt.scenes().current()->roots().front();
    ASSERT_EQ(box.name(), "box");
    // No frame runs between the move and the query, so the query itself has to see the new place.
    // The box now spans y = 2.5..3.5 and the ray at y = 0 passes under it.
    box.position.y = 3;
    auto hit = w->ray_cast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "trigger");
    EXPECT_EQ(w->colliders_at({2, 3}).size(), 1u);
}

TEST_F(world_queries, a_point_finds_the_colliders_that_hold_it) {
    auto at = w->colliders_at({5.2f, 0.3f});
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0]->object().name(), "trigger");
    EXPECT_TRUE(w->colliders_at({5.2f, 0.3f}, {.triggers = false}).empty());
    // Between the box, which ends at 2.5, and the trigger, which begins at 4.5.
    EXPECT_TRUE(w->colliders_at({3.5f, 0}).empty());
}

TEST_F(world_queries, a_polygon_is_hit_on_its_slanted_face_and_a_bad_one_is_refused) {
    test_support::log_capture logs;
    auto& s = *rt.scenes().current();
    auto& ramp = s.create("ramp");
    ramp.position = {0, 5, 0};
    auto& slope = ramp.add_component<ph::polygon_collider>();
    slope.points = {{-1, -1}, {1, -1}, {-1, 1}};
    slope.refresh();  // added to a live object: its points came after it joined
    EXPECT_TRUE(slope.in_world());
    auto& flat = s.create("flat");
    auto& bad = flat.add_component<ph::polygon_collider>();
    // Three points on one line enclose no area, so no shape can be made of them.
    bad.points = {{0, 0}, {1, 0}, {2, 0}};
    bad.refresh();
    EXPECT_FALSE(bad.in_world());
    EXPECT_TRUE(logs.contains("warning", "flat"));

    // The slanted face runs from (1, 4) to (-1, 6). The ray's points are (3 - t, 8 - t), which
    // meet x + y = 5 at t = 3, in (0, 5), about 4.24 units along.
    auto hit = w->ray_cast({3, 8}, {-1, -1}, 10);  // straight onto the slope x + y = 5
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "ramp");
    EXPECT_NEAR(hit->point.x + hit->point.y, 5.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(hit->normal.y, std::sqrt(0.5f), 1e-3f);
}

}  // namespace
