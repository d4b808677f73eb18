// World places of world objects: the setters land where asked, and reparenting can keep the place.
#include "platform/engine/world_transform.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace {

// Puts an item under a holder turned by 90 degrees and scaled by 2, with a second parent of
// another place, turn and scale, so a setter that mixes up local and world values misses its
// numbers. Both parents scale x and y alike, so a move between them needs no shear, which
// position, angle and scale could not express.
struct world_transform_case : ::testing::Test {
    engine::scene s{"Test"};
    engine::game_object& holder = s.create("holder");
    engine::game_object& other = s.create("other");
    engine::game_object& item = holder.add_child("item");
    world_transform_case() {
        holder.position = {3, 1, 0};
        holder.rotation = 90;
        holder.scale = {2, 2};
        other.position = {-1, 4, 0};
        other.rotation = -30;
        other.scale = {0.5f, 0.5f};
        item.position = {1, 0.5f, 7};
        item.rotation = 10;
    }
};

void expect_same_map(const engine::affine2& a, const engine::affine2& b) {
    EXPECT_NEAR(a.a, b.a, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.c, b.c, 1e-4f);
    EXPECT_NEAR(a.d, b.d, 1e-4f);
    EXPECT_NEAR(a.tx, b.tx, 1e-4f);
    EXPECT_NEAR(a.ty, b.ty, 1e-4f);
}

TEST_F(world_transform_case, setting_the_world_pose_lands_there_and_keeps_z) {
    item.set_world_pose({-2, 6}, 45);
    EXPECT_NEAR(item.world_position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(item.world_position().y, 6.0f, 1e-4f);
    EXPECT_NEAR(item.world_rotation(), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(item.position.z, 7.0f);
    // The world angle less the holder's: 45 - 90 = -45.
    EXPECT_NEAR(item.rotation, -45.0f, 1e-3f);  // in the turned holder's frame
}

TEST_F(world_transform_case, set_parent_keeping_the_world_place_moves_nothing_on_screen) {
    // Taken once, before either move, so an error from the first move would still show after the
    // second. The item's world turn is 90 + 10 = 100, which under other, at -30, takes a local
    // 130.
    const engine::affine2 before = engine::world_transform(item);
    item.set_parent(&other, true);
    EXPECT_EQ(item.parent(), &other);
    expect_same_map(engine::world_transform(item), before);
    item.set_parent(nullptr, true);  // out to the root, as a pool returns an item
    expect_same_map(engine::world_transform(item), before);
    EXPECT_FLOAT_EQ(item.position.z, 7.0f);
}

TEST_F(world_transform_case, plain_set_parent_keeps_the_local_values) {
    item.set_parent(&other);
    EXPECT_EQ(item.position, (engine::vec3{1, 0.5f, 7}));
    EXPECT_FLOAT_EQ(item.rotation, 10.0f);
}

}  // namespace
