// Opening a scene in the background: a builder in parts is spread over frames, the creation hooks run
// in slices in exactly the order of an immediate open, the progress only rises, and the scene is
// current only once all of it is created.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_build.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string> hooks;

struct recorder : engine::component {
    void on_created() override { hooks.push_back("created " + object().name()); }
    void on_visible() override { hooks.push_back("visible " + object().name()); }
    void on_start() override { hooks.push_back("start " + object().name()); }
    void on_destroyed() override { hooks.push_back("destroyed " + object().name()); }
};

// A hidden panel with children, a visible one, and a component that adds a child while created.
struct grower : engine::component {
    void on_created() override {
        hooks.push_back("created " + object().name());
        object().add_child("grown").add_component<recorder>();
    }
};

engine::scene_build panels(engine::scene& s, engine::game_object& canvas) {
    engine::game_object& hidden = canvas.add_child("hidden");
    hidden.add_component<recorder>();
    hidden.set_active(false);
    hidden.add_child("hidden_child").add_component<recorder>();
    co_yield 0.5f;
    engine::game_object& shown = canvas.add_child("shown");
    shown.add_component<recorder>();
    shown.add_component<grower>();
    shown.add_child("shown_child").add_component<recorder>();
    s.create("second_root").add_component<recorder>();
}

engine::scene_build menu(engine::scene& s) {
    engine::game_object& canvas = s.create("canvas");
    canvas.add_component<recorder>();
    co_yield 0.2f;
    engine::scene_part part{panels(s, canvas), 0.8f};
    co_yield std::move(part);
    s.create("last").add_component<recorder>();
}

struct background_scene : test_support::engine_fixture {
    void SetUp() override {
        hooks.clear();
        open_scene([](engine::scene& s) { s.create("old"); }, "Old");
        rt.scenes().register_scene_in_parts("Menu", menu);
        hooks.clear();
    }
};

TEST_F(background_scene, the_creation_hooks_run_in_the_order_of_an_immediate_open) {
    rt.scenes().open("Menu");
    run_frames(1);
    const std::vector<std::string> immediate = hooks;
    ASSERT_FALSE(immediate.empty());

    open_scene([](engine::scene& s) { s.create("old"); }, "Old");
    hooks.clear();
    rt.scenes().background_slices = 1000;  // about one part or one object a frame
    rt.scenes().background_min_objects = 1;
    auto loading = rt.scenes().open_in_background("Menu");
    int frames = 0;
    while (!loading->done() && frames < 100) {
        run_frames(1);
        ++frames;
        if (!loading->done()) {
            EXPECT_EQ(rt.scenes().current()->name(), "Old");
        }
    }
    ASSERT_TRUE(loading->done());
    EXPECT_GT(frames, 5);  // spread, not all at once
    EXPECT_EQ(rt.scenes().current()->name(), "Menu");
    EXPECT_EQ(hooks, immediate);
}

TEST_F(background_scene, progress_rises_from_0_through_the_parts_to_0_9_then_1_when_shown) {
    rt.scenes().background_slices = 1000;
    rt.scenes().background_min_objects = 1;
    auto loading = rt.scenes().open_in_background("Menu");
    std::vector<float> seen{loading->progress()};
    while (!loading->done() && seen.size() < 100) {
        run_frames(1);
        seen.push_back(loading->progress());
    }
    ASSERT_TRUE(loading->done());
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_FLOAT_EQ(seen[seen.size() - 2], 0.9f);  // ready, the frame before it is shown
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << i;
    int between = 0;
    for (float p : seen) between += p > 0.0f && p < 0.9f;
    EXPECT_GT(between, 3);  // the bar moves while the scene is built
}

TEST_F(background_scene, a_small_scene_of_one_part_is_ready_in_one_frame) {
    rt.scenes().register_scene("Small",
                               [](engine::scene& s) { s.create("small").add_component<recorder>(); });
    auto loading = rt.scenes().open_in_background("Small");
    run_frames(1);
    EXPECT_FLOAT_EQ(loading->progress(), 0.9f);
    EXPECT_EQ(rt.scenes().current()->name(), "Old");
    run_frames(1);
    EXPECT_TRUE(loading->done());
    EXPECT_EQ(rt.scenes().current()->name(), "Small");
}

TEST_F(background_scene, a_half_created_scene_dropped_for_another_gets_its_destroy_hooks) {
    rt.scenes().background_slices = 1000;
    rt.scenes().background_min_objects = 1;
    rt.scenes().open_in_background("Menu");
    run_frames(4);  // built, and the first objects created
    ASSERT_NE(std::find(hooks.begin(), hooks.end(), "created canvas"), hooks.end());
    rt.scenes().open("Old");
    run_frames(1);
    EXPECT_EQ(rt.scenes().current()->name(), "Old");
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "destroyed canvas"), hooks.end());
    EXPECT_EQ(std::find(hooks.begin(), hooks.end(), "created last"), hooks.end());
}

engine::scene_build broken(engine::scene& s) {
    s.create("before");
    co_yield 0.5f;
    throw std::runtime_error("builder broke");
}

TEST_F(background_scene, a_builder_that_throws_is_logged_and_what_it_built_opens) {
    test_support::log_capture logs;
    rt.scenes().register_scene_in_parts("Broken", broken);
    rt.scenes().background_slices = 1000;
    rt.scenes().background_min_objects = 1;
    auto loading = rt.scenes().open_in_background("Broken");
    run_frames(4);
    EXPECT_TRUE(loading->done());
    EXPECT_EQ(rt.scenes().current()->name(), "Broken");
    EXPECT_EQ(rt.scenes().current()->roots().size(), 1u);
    EXPECT_TRUE(logs.contains("exception", "builder broke"));
}

// The creation hooks are spread over frames, and a hook may send a root not created yet to the kept
// scene and destroy it there, where it is freed at the frame's end; the creation then passes it by.
struct sender : engine::component {
    engine::game_object* other = nullptr;  // set by the builder, used in the same call
    void on_created() override {
        hooks.push_back("created " + object().name());
        engine::runtime::current().scenes().keep_across_scenes(*other);
        other->destroy();
    }
};

engine::scene_build sending(engine::scene& s) {
    engine::game_object& first = s.create("first");
    for (const char* name : {"filler_1", "filler_2", "filler_3"}) s.create(name);  // a frame or two later
    engine::game_object& sent = s.create("sent");
    sent.add_child("sent_child").add_component<recorder>();
    sent.add_component<recorder>();
    first.add_component<sender>().other = &sent;
    co_yield 0.5f;
    s.create("after").add_component<recorder>();
}

TEST_F(background_scene, a_root_sent_away_and_freed_between_creation_slices_is_passed_by) {
    rt.scenes().register_scene_in_parts("Sending", sending);
    rt.scenes().background_slices = 1000;
    rt.scenes().background_min_objects = 1;
    auto loading = rt.scenes().open_in_background("Sending");
    run_frames(20);
    ASSERT_TRUE(loading->done());
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"created first", "created after", "visible after", "start after"}));
    EXPECT_EQ(rt.scenes().current()->roots().size(), 5u);
}

}  // namespace
