// The runtime's platform services: found by interface, pumped once a frame on real time, torn down
// newest first before the scenes; completions reach only components that still live.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/service_registry.h"
#include "support/engine_fixture.h"

namespace {

// The test services and the listener write a line here when they are pumped, updated, answered or
// destroyed, so one list shows the order of events across objects. It lives outside the fixture
// because destructors write to it too, and SetUp clears it so that lines from one test's teardown
// don't reach the next. The tests install services by interface or post completions to a listener
// through a handle, then run frames and compare the lines.
std::vector<std::string> journal;

struct mail_service : engine::platform_service {
    virtual std::string name() const = 0;
};
struct analytics_service : engine::platform_service {};

struct test_mail : mail_service {
    std::string tag;
    // The seconds passed to each pump, which show how often it ran and on which clock.
    std::vector<double> pumped;
    explicit test_mail(std::string t) : tag(std::move(t)) {}
    ~test_mail() override { journal.push_back("mail " + tag + " gone"); }
    std::string name() const override { return tag; }
    void pump(double real_seconds) override {
        pumped.push_back(real_seconds);
        journal.push_back("pump mail");
    }
};
struct test_analytics : analytics_service {
    ~test_analytics() override { journal.push_back("analytics gone"); }
    void pump(double) override { journal.push_back("pump analytics"); }
};

struct listener : engine::component {
    std::vector<std::string> heard;
    // The thread of the latest answer, for comparison with the test's own thread.
    std::thread::id heard_on;
    void update() override { journal.push_back("update"); }
    void answer(const std::string& text) {
        journal.push_back("heard " + text);
        heard.push_back(text);
        heard_on = std::this_thread::get_id();
    }
};

struct services : test_support::engine_fixture {
    void SetUp() override { journal.clear(); }
    // The reference points into the scene, so it must not be used after the object is destroyed
    // and collected.
    listener& make_listener(const std::string& name = "Listener") {
        listener* made = nullptr;
        open_scene([&](engine::scene& s) { made = &s.create(name).add_component<listener>(); });
        return *made;
    }
    void post_to(listener& l, std::string text) {
        // The text is captured by value because the completion runs in a later pump, after this
        // function has returned. The handle, unlike a plain reference, can tell that its component
        // is gone.
        rt.services().post<listener>(engine::handle<listener>(l), [text](listener& to) { to.answer(text); });
    }
};

TEST_F(services, a_service_is_found_by_its_interface_and_a_second_install_replaces_the_first) {
    EXPECT_EQ(rt.services().get<mail_service>(), nullptr);
    rt.services().install<mail_service>(std::make_unique<test_mail>("first"));
    rt.services().install<analytics_service>(std::make_unique<test_analytics>());
    ASSERT_NE(rt.services().get<mail_service>(), nullptr);
    EXPECT_EQ(rt.services().get<mail_service>()->name(), "first");
    EXPECT_NE(rt.services().get<analytics_service>(), nullptr);

    rt.services().install<mail_service>(std::make_unique<test_mail>("second"));
    EXPECT_EQ(rt.services().get<mail_service>()->name(), "second");
    // The replaced service is destroyed during the install, and the analytics service is left
    // alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"mail first gone"}));

    rt.services().remove<mail_service>();
    EXPECT_EQ(rt.services().get<mail_service>(), nullptr);
    EXPECT_NE(rt.services().get<analytics_service>(), nullptr);
}

TEST_F(services, each_frame_pumps_every_service_in_install_order_on_real_time_before_the_updates) {
    make_listener();
    auto& mail = rt.services().install<mail_service>(std::make_unique<test_mail>("m"));
    rt.services().install<analytics_service>(std::make_unique<test_analytics>());
    // Drops whatever the setup wrote, so the next frame's three lines stand alone.
    journal.clear();
    rt.time().time_scale = 0;  // a full-screen ad stops the game, not the services
    run_frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"pump mail", "pump analytics", "update"}));
    ASSERT_EQ(static_cast<test_mail&>(mail).pumped.size(), 1u);
    // The pump gets the full frame length although the time scale is 0.
    EXPECT_FLOAT_EQ(static_cast<float>(static_cast<test_mail&>(mail).pumped[0]), frame_seconds);
}

TEST_F(services, the_run_ends_with_the_services_newest_first) {
    {
        // The fixture's runtime outlives the test body, so a runtime in its own scope is needed to
        // see what its end writes.
        engine::runtime own;
        own.services().install<mail_service>(std::make_unique<test_mail>("m"));
        own.services().install<analytics_service>(std::make_unique<test_analytics>());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"analytics gone", "mail m gone"}));
}

TEST_F(services, a_completion_arrives_in_the_next_pump_not_while_it_is_posted) {
    listener& l = make_listener();
    post_to(l, "sent");
    EXPECT_TRUE(l.heard.empty());
    EXPECT_EQ(rt.services().waiting_completions(), 1u);
    run_frames(1);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"sent"}));
    run_frames(1);
    EXPECT_EQ(l.heard.size(), 1u);  // once
}

// Under ASan a delivery to the freed listener would be a use after free, not only a wrong call.
TEST_F(services, a_completion_to_a_destroyed_component_is_dropped) {
    struct row {
        const char* what;
        bool collect_before_pump;  // freed before the pump, or only marked for destruction this frame
    };
    for (const row& r : {row{"freed", true}, row{"going", false}}) {
        listener& l = make_listener(r.what);
        // Its completion is queued behind the one to be dropped, which shows that a drop doesn't
        // hold up the rest.
        listener& other = rt.scenes().current()->create("Other").add_component<listener>();
        rt.frame(frame_seconds);
        journal.clear();
        post_to(l, "late answer");
        post_to(other, "still wanted");
        l.object().destroy();
        // destroy() only marks the object; this frees it before the pump. In the other row the
        // pump meets a listener that is marked but not yet collected.
        if (r.collect_before_pump) rt.scenes().collect_destroyed();
        // Destroying a target leaves its completion in the queue. It is dropped when the pump
        // reaches it, so both still count here.
        EXPECT_EQ(rt.services().waiting_completions(), 2u) << r.what;
        run_frames(2);
        EXPECT_EQ(rt.services().waiting_completions(), 0u) << r.what;
        EXPECT_EQ(other.heard, (std::vector<std::string>{"still wanted"})) << r.what;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "heard late answer"), 0) << r.what;
        EXPECT_EQ(rt.scenes().current()->roots().size(), 1u) << r.what;  // the listener is gone
    }
}

TEST_F(services, a_completion_posted_from_another_thread_is_delivered_on_the_main_thread) {
    listener& l = make_listener();
    // The handle is made on the main thread and copied into the worker, which never touches the
    // component itself.
    engine::handle<listener> to(l);
    std::thread worker(
        [this, to] { rt.services().post<listener>(to, [](listener& h) { h.answer("done"); }); });
    // Joining before the frame makes sure the completion is queued when the pump runs, so the
    // result doesn't depend on timing.
    worker.join();
    run_frames(1);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"done"}));
    EXPECT_EQ(l.heard_on, std::this_thread::get_id());
}

TEST_F(services, a_throwing_completion_is_logged_and_the_next_one_still_arrives) {
    test_support::log_capture logs;
    listener& l = make_listener();
    rt.services().post<listener>(engine::handle<listener>(l),
                                 [](listener&) { throw std::runtime_error("bad answer"); });
    // Queued after the throwing completion, so it arrives only if the exception stays inside that
    // one delivery.
    post_to(l, "after");
    run_frames(1);
    EXPECT_TRUE(logs.contains("exception", "bad answer"));
    EXPECT_EQ(l.heard, (std::vector<std::string>{"after"}));
}

}  // namespace
