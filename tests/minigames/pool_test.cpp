// The object pool: lending in order and nothing when empty, the move under the field at the pool's
// place, one hit per launch with its 0.4 s break, early returns, and an item returned twice.
#include <gtest/gtest.h>

#include "minigames/pool.h"
#include "minigames/pool_obj.h"
#include "platform/engine/physics/box_collider.h"
#include "support/engine_fixture.h"

namespace {

struct counted_item : Pool_obj {
    int hits = 0;
    int shown = 0;
    void on_visible() override { ++shown; }
    void Hit() override {
        ++hits;
        Pool_obj::Hit();
    }
};

struct pool_test : test_support::engine_fixture {
    Pool* pool = nullptr;
    engine::game_object* field = nullptr;
    std::vector<counted_item*> items;

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            field = &s.create("field");
            field->position = {10, 0, 0};
            auto& holder = s.create("Pool");
            holder.position = {2, 3, 0};
            holder.rotation = 90;
            auto& mass = holder.add_child("obj_mass");
            for (int i = 0; i < 3; ++i) {
                auto& item = mass.add_child("Item_" + std::to_string(i));
                item.set_active(false);
                item.add_component<engine::physics::box_collider>().is_trigger = true;
                items.push_back(&item.add_component<counted_item>());
            }
            pool = &holder.add_component<Pool>();
            pool->obj_mass = mass;
            pool->new_parent = *field;
        });
    }
};

TEST_F(pool_test, lends_in_order_at_the_pools_place_and_nothing_once_empty) {
    EXPECT_EQ(pool->idle_count(), 3);
    engine::game_object* first = pool->Spawn();
    ASSERT_EQ(first, &items[0]->object());
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(items[0]->shown, 1);
    EXPECT_EQ(first->parent(), field);
    EXPECT_NEAR(first->world_position().x, 2, 1e-4);  // still where the pool stands
    EXPECT_NEAR(first->world_position().y, 3, 1e-4);
    EXPECT_NEAR(first->world_rotation(), 90, 1e-3);  // facing the pool's way
    EXPECT_EQ(items[0]->pool.get(), pool);
    EXPECT_EQ(pool->Spawn(), &items[1]->object());
    EXPECT_EQ(pool->Spawn(), &items[2]->object());
    EXPECT_EQ(pool->Spawn(), nullptr);
    EXPECT_EQ(pool->idle_count(), 0);
}

TEST_F(pool_test, an_item_is_hit_once_per_launch_and_comes_back_after_its_break) {
    pool->Spawn();
    counted_item& item = *items[0];
    item.active = true;
    item.Hit_check();
    item.Hit_check();
    EXPECT_EQ(item.hits, 1);
    EXPECT_FALSE(item.coll->enabled());
    run_seconds(0.35);
    EXPECT_EQ(pool->idle_count(), 2);  // still breaking
    run_seconds(0.1);
    EXPECT_EQ(pool->idle_count(), 3);
    EXPECT_FALSE(item.object().visible());
    EXPECT_TRUE(item.coll->enabled());
    EXPECT_EQ(item.object().parent()->name(), "obj_mass");
    EXPECT_EQ(item.object().rotation, 0);
    EXPECT_EQ(pool->Spawn(), &items[1]->object());  // the returned one waits at the back
}

TEST_F(pool_test, an_early_return_cancels_the_breaks_return) {
    pool->Spawn();
    counted_item& item = *items[0];
    item.active = true;
    item.Hit_check();
    item.Return_pool();  // it left the field while breaking
    pool->Spawn();
    pool->Spawn();
    ASSERT_EQ(pool->Spawn(), &item.object());  // out again, on a new launch
    run_seconds(0.5);
    EXPECT_TRUE(item.object().visible());  // the old break did not take it back
}

TEST_F(pool_test, an_item_returned_twice_is_listed_once) {
    pool->Spawn();
    items[0]->Return_pool();
    items[0]->Return_pool();
    EXPECT_EQ(pool->idle_count(), 3);
    EXPECT_EQ(pool->Spawn(), &items[1]->object());
    EXPECT_EQ(pool->Spawn(), &items[2]->object());
    EXPECT_EQ(pool->Spawn(), &items[0]->object());
    EXPECT_EQ(pool->Spawn(), nullptr);  // not lent a second time
}

}  // namespace
