// Lifetimes while hooks run: objects destroyed, created or moved from inside hide and destroy hooks,
// during a frame and while a scene shuts down. Each of these used freed memory once (the sanitizer
// build shows it); the bus counts show the leftover subscriptions in any build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "support/engine_fixture.h"

namespace {

engine::Event<> lifetime_slot;

// What the spawned objects went through; outlives the fixture, whose teardown still runs hooks.
struct spawn_record {
    int created = 0;
    int visible = 0;
    int heard = 0;
};
spawn_record spawned;

// A pop effect: listens while visible.
struct pop_effect : engine::component {
    void on_created() override {
        ++spawned.created;
        listen_while_visible<&pop_effect::hear>(lifetime_slot);
    }
    void on_visible() override { ++spawned.visible; }
    void hear() { ++spawned.heard; }
};

enum class spawn_place { new_root, child_of_dying, component_of_dying };

// A balloon: when destroyed it spawns its pop effect.
struct balloon : engine::component {
    spawn_place place = spawn_place::new_root;
    void on_destroyed() override {
        switch (place) {
            case spawn_place::new_root:
                object().owner()->create("pop").add_component<pop_effect>();
                break;
            case spawn_place::child_of_dying:
                object().parent()->add_child("pop").add_component<pop_effect>();
                break;
            case spawn_place::component_of_dying:
                object().add_component<pop_effect>();
                break;
        }
    }
};

struct lifecycle_test : test_support::engine_fixture {
    void SetUp() override { spawned = {}; }
    void TearDown() override { EXPECT_EQ(lifetime_slot.count(), 0u); }

    // Leaves the current scene the way the game does: another scene opens between frames.
    void leave_scene() {
        rt.scenes().register_scene("Next", [](engine::scene&) {});
        rt.scenes().open("Next");
        run_frames(1);
    }
};

// Four siblings of each kind, so the spawned one lands in a full list and moves it in memory, as
// often happens in a game.
engine::game_object& build_balloons(engine::scene& s, spawn_place place) {
    engine::game_object& field = s.create("field");
    for (int i = 0; i < 3; ++i) s.create("other_" + std::to_string(i));
    engine::game_object* holder = &field;
    if (place == spawn_place::child_of_dying) {
        for (int i = 0; i < 4; ++i) field.add_child("balloon_" + std::to_string(i));
        holder = field.child(0);
    }
    holder->add_component<balloon>().place = place;
    for (int i = 0; i < 3; ++i) holder->add_component<engine::component>();
    return field;
}

struct spawn_case {
    const char* name;
    spawn_place place;
    bool during_frame;   // destroyed during a frame (else: its scene shuts down)
    bool spawned_lives;  // the spawned object is created, shown and listens
};

class spawn_in_destroy_hook : public lifecycle_test, public ::testing::WithParamInterface<spawn_case> {};

TEST_P(spawn_in_destroy_hook, leaves_no_freed_object_reachable) {
    const spawn_case& c = GetParam();
    engine::game_object* field = nullptr;
    open_scene([&](engine::scene& s) { field = &build_balloons(s, c.place); });

    if (c.during_frame) {
        field->destroy();
        run_frames(1);
    } else {
        leave_scene();
    }
    if (c.spawned_lives) {
        EXPECT_EQ(spawned.created, 1);
        EXPECT_EQ(spawned.visible, 1);
        lifetime_slot.raise();
        EXPECT_EQ(spawned.heard, 1);
        leave_scene();  // the pop effect goes with its scene, and lets go of the bus
    } else {
        // Spawned into something already going: never created, so it never listened.
        EXPECT_EQ(spawned.created, 0);
        EXPECT_EQ(spawned.visible, 0);
    }
    EXPECT_EQ(lifetime_slot.count(), 0u);
    lifetime_slot.raise();  // must not reach a freed pop effect
    EXPECT_EQ(spawned.heard, c.spawned_lives ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    lifecycle, spawn_in_destroy_hook,
    ::testing::Values(
        // A root created mid-game while a balloon is destroyed is an ordinary new object.
        spawn_case{"root_during_a_frame", spawn_place::new_root, true, true},
        spawn_case{"root_as_the_scene_shuts_down", spawn_place::new_root, false, false},
        spawn_case{"child_of_a_dying_object", spawn_place::child_of_dying, true, false},
        spawn_case{"child_as_the_scene_shuts_down", spawn_place::child_of_dying, false, false},
        spawn_case{"component_of_a_dying_object", spawn_place::component_of_dying, true, false},
        spawn_case{"component_as_the_scene_shuts_down", spawn_place::component_of_dying, false, false}),
    [](const ::testing::TestParamInfo<spawn_case>& info) { return std::string(info.param.name); });

// Destroys its own object from a hook that runs while its parent is being destroyed.
struct self_destroyer : engine::component {
    bool in_hidden = true;
    int* destroyed_total = nullptr;
    void on_hidden() override {
        if (in_hidden) object().destroy();
    }
    void on_destroyed() override {
        if (!in_hidden) object().destroy();
        ++*destroyed_total;
    }
};

TEST_F(lifecycle_test, an_object_that_destroys_itself_while_its_parent_goes_is_freed_once) {
    for (const bool in_hidden : {true, false}) {
        SCOPED_TRACE(in_hidden ? "from its hidden hook" : "from its destroy hook");
        int destroyed_total = 0;
        engine::game_object* parent = nullptr;
        engine::handle<engine::game_object> child;
        open_scene([&](engine::scene& s) {
            parent = &s.create("parent");
            for (int i = 0; i < 3; ++i) {
                auto& d = parent->add_child("child_" + std::to_string(i)).add_component<self_destroyer>();
                d.in_hidden = in_hidden;
                d.destroyed_total = &destroyed_total;
            }
            child = parent->child(1);
        });
        parent->destroy();
        run_frames(2);
        EXPECT_FALSE(child);
        EXPECT_EQ(destroyed_total, 3);
        EXPECT_TRUE(rt.scenes().current()->roots().empty());
    }
}

// Moves a later sibling out of harm's way as their parent is destroyed: the moved object lives on.
struct rescuer : engine::component {
    engine::game_object* keep = nullptr;
    void on_destroyed() override { keep->set_parent(nullptr); }
};

TEST_F(lifecycle_test, a_child_moved_out_by_a_destroy_hook_lives_on_and_keeps_listening) {
    engine::game_object* parent = nullptr;
    engine::handle<engine::game_object> kept;
    open_scene([&](engine::scene& s) {
        parent = &s.create("parent");
        auto& saving = parent->add_child("rescuer").add_component<rescuer>();
        engine::game_object& saved = parent->add_child("saved");
        saved.add_component<pop_effect>();
        saving.keep = &saved;
        kept = saved;
    });
    parent->destroy();
    run_frames(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_TRUE(kept->visible());
    lifetime_slot.raise();
    EXPECT_EQ(spawned.heard, 1);
    leave_scene();
    EXPECT_FALSE(kept);
}

// Subscribes in its creation hook and never lets go: its destructor must.
struct forgetful : engine::component {
    int heard = 0;
    void on_created() override { lifetime_slot.subscribe<&forgetful::hear>(this); }
    void hear() { ++heard; }
};

TEST_F(lifecycle_test, a_component_freed_with_a_subscription_of_its_own_leaves_the_bus) {
    engine::game_object* obj = nullptr;
    open_scene([&](engine::scene& s) {
        obj = &s.create("forgetful");
        obj->add_component<forgetful>();
    });
    EXPECT_EQ(lifetime_slot.count(), 1u);
    obj->destroy();
    run_frames(1);
    EXPECT_EQ(lifetime_slot.count(), 0u);
    lifetime_slot.raise();  // nothing freed is called
}

}  // namespace
