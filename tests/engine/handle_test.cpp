/*
 * Checks that a handle gives back its object while that object lives and null once it is freed.
 * Each object is held by a unique_ptr, so the tests decide the moment of its death while the
 * handles outlive it.
 */
#include "platform/engine/handle.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace {

struct probe : engine::component {};

TEST(Handle, AnswersNullOnceItsTargetIsFreedEvenWhenTheMemoryIsReused) {
    auto first = std::make_unique<engine::game_object>("first", nullptr);
    engine::handle<engine::game_object> kept(first.get());
    EXPECT_EQ(kept.get(), first.get());
    first.reset();
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_FALSE(kept);

    // A new object in the same slot (and perhaps the same address) is not the old one.
    auto second = std::make_unique<engine::game_object>("second", nullptr);
    // Comparing addresses alone would not do: if the allocator reuses the first block, the old
    // handle would answer with the second object.
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_EQ(engine::handle<engine::game_object>(second.get()).get(), second.get());
}

TEST(Handle, ReachesADerivedComponentAndDiesWithItsObject) {
    auto owner = std::make_unique<engine::game_object>("owner", nullptr);
    probe& p = owner->add_component<probe>();
    engine::handle<probe> kept(p);
    engine::handle<engine::component> as_base(&p);
    EXPECT_EQ(kept.get(), &p);
    EXPECT_EQ(as_base.get(), static_cast<engine::component*>(&p));
    // The object owns its component, so both handles must empty here; p dangles from now on and is
    // not read again.
    owner.reset();
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_EQ(as_base.get(), nullptr);
}

TEST(Handle, EmptyHandleIsNull) {
    engine::handle<engine::game_object> none;
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_EQ(engine::handle<engine::game_object>(nullptr).get(), nullptr);
}

}  // namespace
