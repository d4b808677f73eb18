// Visibility, lifecycle hooks, deferred destruction and the while-visible subscriptions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace {

// Shared by the recorders of all tests here. The absolute counts checked below hold only if
// earlier tests left no subscription behind.
engine::Event<> test_slot;
// Outlives the fixture's runtime, whose teardown still calls the destroy hooks.
std::vector<std::string> hook_log;

struct recorder : engine::component {
    std::vector<std::string>* log = &hook_log;
    std::string name;
    int heard = 0;
    explicit recorder(std::string n) : name(std::move(n)) {}
    void on_created() override {
        log->push_back(name + " created");
        // Subscribing once at creation is enough. The listener then follows visibility by itself,
        // so on_visible and on_hidden need no subscription code.
        listen_while_visible<&recorder::hear>(test_slot);
    }
    void on_visible() override { log->push_back(name + " visible"); }
    void on_hidden() override { log->push_back(name + " hidden"); }
    void on_start() override { log->push_back(name + " start"); }
    void on_destroyed() override { log->push_back(name + " destroyed"); }
    void hear() { ++heard; }
};

// Counts the call before throwing, so the counter also covers updates that end in an exception.
struct thrower : engine::component {
    int updates = 0;
    void update() override {
        ++updates;
        throw std::runtime_error("broken update");
    }
};

using object_tree = test_support::engine_fixture;

TEST_F(object_tree, an_object_is_visible_only_when_it_and_all_its_parents_are_active) {
    // The log outlives each test and the teardown of the previous one may have added destroy
    // lines, so a test that reads the log clears it first.
    hook_log.clear();
    recorder* leaf = nullptr;
    engine::game_object *parent = nullptr, *child = nullptr;
    open_scene([&](engine::scene& s) {
        parent = &s.create("parent");
        child = &parent->add_child("child");
        leaf = &child->add_component<recorder>("leaf");
        // Deactivated while the scene is still being built, so the leaf gets its created hook but
        // no visible one when the scene goes live.
        child->set_active(false);
    });
    EXPECT_EQ(hook_log, (std::vector<std::string>{"leaf created"}));
    EXPECT_FALSE(child->visible());

    // The child's own flag flips while the parent is off, so neither step fires a hook. Only the
    // parent's return makes the leaf visible, which is why the log below holds a single "leaf
    // visible".
    parent->set_active(false);
    child->set_active(true);  // still hidden: its parent is inactive
    EXPECT_FALSE(leaf->visible());
    parent->set_active(true);
    EXPECT_TRUE(leaf->visible());
    run_frames(1);
    parent->set_active(false);
    EXPECT_EQ(hook_log,
              (std::vector<std::string>{"leaf created", "leaf visible", "leaf start", "leaf hidden"}));
}

TEST_F(object_tree, hiding_and_showing_leaves_exactly_one_subscription) {
    hook_log.clear();
    engine::game_object* panel = nullptr;
    recorder* r = nullptr;
    open_scene([&](engine::scene& s) {
        panel = &s.create("panel");
        r = &panel->add_component<recorder>("panel");
    });
    // Each round ends shown, so the panel is visible after the loop. If showing subscribed again
    // without hiding having unsubscribed, the count would be 4 (the opening plus three rounds),
    // and heard would reach 1 + 2 + 3 from the raises in the loop plus 4 from the last one, 10
    // instead of 1.
    for (int i = 0; i < 3; ++i) {
        panel->set_active(false);
        test_slot.raise();  // a hidden panel hears nothing
        panel->set_active(true);
    }
    EXPECT_EQ(test_slot.count(), 1u);
    test_slot.raise();
    EXPECT_EQ(r->heard, 1);

    panel->destroy();
    run_frames(1);
    EXPECT_EQ(test_slot.count(), 0u);  // destruction removes it too
}

TEST_F(object_tree, destruction_waits_for_the_end_of_the_frame) {
    hook_log.clear();
    engine::game_object* doomed = nullptr;
    open_scene([&](engine::scene& s) {
        doomed = &s.create("doomed");
        doomed->add_child("inner").add_component<recorder>("inner");
    });
    doomed->destroy();
    doomed->find_child("inner")->destroy();                // a child already going with its parent
    EXPECT_EQ(rt.scenes().current()->roots().size(), 1u);  // still there during the frame
    run_frames(1);
    EXPECT_TRUE(rt.scenes().current()->roots().empty());
    // A recorder logs hidden as well as destroyed, so checking the last entry also fixes their
    // order: destroyed is the final hook.
    EXPECT_EQ(hook_log.back(), "inner destroyed");
}

TEST_F(object_tree, an_exception_from_a_hook_is_logged_and_the_game_goes_on) {
    test_support::log_capture logs;
    thrower* t = nullptr;
    open_scene([&](engine::scene& s) { t = &s.create("bad").add_component<thrower>(); });
    run_frames(2);
    // Only two frames are run here, so one of the three updates came with the opening of the
    // scene. A count that keeps growing shows that a component that threw is updated again on
    // later frames.
    EXPECT_EQ(t->updates, 3);
    EXPECT_TRUE(logs.contains("exception", "broken update"));
}

TEST_F(object_tree, opening_an_unknown_scene_logs_an_error_and_keeps_the_current_one) {
    test_support::log_capture logs;
    open_scene([](engine::scene& s) { s.create("here"); }, "Here");
    rt.scenes().open("Nowhere");
    // Opening may take effect on a later frame, so frames must pass before the check that "Here"
    // is still current means anything.
    run_frames(2);
    EXPECT_EQ(rt.scenes().current()->name(), "Here");
    EXPECT_TRUE(logs.contains("error", "Nowhere"));
}

TEST_F(object_tree, a_background_opening_reports_progress_then_replaces_the_scene) {
    open_scene([](engine::scene& s) { s.create("old"); }, "Old");
    rt.scenes().register_scene("New", [](engine::scene& s) { s.create("new"); });
    auto loading = rt.scenes().open_in_background("New");
    EXPECT_FLOAT_EQ(loading->progress(), 0.0f);
    // The first frame takes the progress from 0 to 0.9 with the old scene still current. The
    // switch belongs to the second frame, after which done() and the new current scene are seen
    // together.
    run_frames(1);
    EXPECT_FLOAT_EQ(loading->progress(), 0.9f);
    EXPECT_EQ(rt.scenes().current()->name(), "Old");
    run_frames(1);
    EXPECT_TRUE(loading->done());
    EXPECT_EQ(rt.scenes().current()->name(), "New");
}

}  // namespace
