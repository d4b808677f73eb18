// Delayed calls and routines on game time: time scale 0 freezes them, hiding stops routines only.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "support/engine_fixture.h"

namespace {

// These tests step game time and read two counters. begin() queues one call due at 0.5 s and a
// routine that first ticks at 0.1 s and stays alive by returning its next wait. The fixture builds
// the object in a scene and calls begin() itself, so both waits are pending before a test's first
// step. Two tests use no fixture: one frees a component under a second runtime, the other draws
// from a seeded random source.
struct timed : engine::component {
    int calls = 0;
    int ticks = 0;
    void begin() {
        invoke("Click_active", 0.5f, [this] { ++calls; });
        start_routine("ITimer", 0.1f, [this]() -> std::optional<float> {
            ++ticks;
            return 0.1f;
        });
    }
};

struct scheduler_test : test_support::engine_fixture {
    timed* t = nullptr;
    engine::game_object* obj = nullptr;
    void SetUp() override {
        open_scene([this](engine::scene& s) {
            obj = &s.create("timed");
            t = &obj->add_component<timed>();
        });
        t->begin();
    }
};

TEST_F(scheduler_test, a_delayed_call_runs_once_after_its_delay) {
    // 0.45 s and then 0.55 s lie on either side of the 0.5 s delay, so small rounding in the
    // summed steps can't decide the result.
    run_seconds(0.45);
    EXPECT_EQ(t->calls, 0);
    EXPECT_TRUE(t->is_invoking("Click_active"));
    run_seconds(0.1);
    EXPECT_EQ(t->calls, 1);
    run_seconds(1);
    EXPECT_EQ(t->calls, 1);
    EXPECT_EQ(t->ticks, 15);  // every 0.1 s over 1.55 s
}

TEST_F(scheduler_test, time_scale_zero_freezes_calls_and_routines) {
    rt.time().time_scale = 0;
    run_seconds(5);
    EXPECT_EQ(t->calls, 0);
    EXPECT_EQ(t->ticks, 0);
    rt.time().time_scale = 1;
    run_seconds(0.55);
    EXPECT_EQ(t->calls, 1);
    EXPECT_EQ(t->ticks, 5);
}

TEST_F(scheduler_test, hiding_stops_routines_but_not_delayed_calls) {
    // Ticks fall at 0.1 and 0.2 s, so the count stays at 2 once hidden, while the call due at 0.5
    // s still comes.
    run_seconds(0.25);
    obj->set_active(false);
    EXPECT_FALSE(t->is_routine_running("ITimer"));
    run_seconds(1);
    EXPECT_EQ(t->ticks, 2);
    EXPECT_EQ(t->calls, 1);
}

TEST_F(scheduler_test, cancelling_by_name_and_destroying_end_them) {
    t->cancel_invoke("Click_active");
    run_seconds(1);
    EXPECT_EQ(t->calls, 0);
    t->begin();
    obj->destroy();
    run_seconds(1);
    EXPECT_EQ(rt.scheduler().size(), 0u);
}

struct loose : engine::component {};

TEST(scheduler_targets, a_delayed_call_of_a_component_freed_under_another_runtime_never_runs) {
    engine::runtime first;
    int calls = 0;
    auto obj = std::make_unique<engine::game_object>("loose", nullptr);
    obj->add_component<loose>().invoke("Later", 0.1f, [&calls] { ++calls; });
    {
        engine::runtime second;  // current while the component is freed, so it cancels there
        obj.reset();
    }
    // 30 frames of 1/60 s make 0.5 s, well past the 0.1 s delay.
    for (int i = 0; i < 30; ++i) first.frame(1.0f / 60.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(first.scheduler().size(), 0u);
}

TEST(random_source, both_ends_of_every_range_can_be_drawn) {
    engine::random_source rnd(42);
    bool low = false, high = false;
    // With four possible values, 2000 draws all but rule out missing an end, and the fixed seed
    // repeats the same run.
    for (int i = 0; i < 2000; ++i) {
        const int v = rnd.range(40, 43);
        ASSERT_GE(v, 40);
        ASSERT_LE(v, 43);
        low |= v == 40;
        high |= v == 43;
        const float f = rnd.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(low && high);
}

}  // namespace
