// The start-up list, the kept holder, the loading display and the started flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/end_start_game.h"
#include "core/event_manager.h"
#include "core/global_data.h"
#include "core/initialization.h"
#include "core/instance.h"
#include "core/load.h"
#include "core/load_scene.h"
#include "core/start_scene.h"
#include "support/engine_fixture.h"

namespace {

// Filled by step::Init across objects and scenes, and emptied in startup::SetUp before each test.
std::vector<std::string> order;

struct step : engine::component, Initialization {
    std::string name;
    explicit step(std::string n) : name(std::move(n)) {}
    void Init() override { order.push_back(name); }
};

struct startup : test_support::engine_fixture {
    void SetUp() override {
        order.clear();
        GlobalData::start_game = false;
    }
};

TEST_F(startup, the_list_runs_every_init_in_list_order_in_the_first_frame) {
    open_scene([](engine::scene& s) {
        auto& a = s.create("a");
        a.add_component<step>("a");
        auto& b = s.create("b");
        b.add_component<step>("b");
        auto& c = s.create("c");
        c.add_component<step>("c");
        // The list order c, a, b differs from the creation order a, b, c, so running the objects
        // as they were created would fail.
        s.create("StartScene").add_component<StartScene>().list_init = {&c, &a, &b};
    });
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
    run_frames(3);
    EXPECT_EQ(order.size(), 3u);  // once per opening of the scene
}

TEST_F(startup, end_start_game_sets_the_flag_before_it_raises) {
    // The flag is copied at the moment the event is heard, since reading it after the scene has
    // opened could not tell which came first.
    struct hearer {
        bool flag_seen = false;
        void heard() { flag_seen = GlobalData::start_game; }
    } h;
    Event_manager::endStartGame_event.subscribe<&hearer::heard>(&h);
    open_scene([](engine::scene& s) {
        auto& end = s.create("EndStartGame");
        end.add_component<EndStartGame>();
        s.create("StartScene").add_component<StartScene>().list_init = {&end};
    });
    // The event is static and holds the address of h, a local, so it must be let go before h is
    // gone.
    Event_manager::endStartGame_event.unsubscribe<&hearer::heard>(&h);
    EXPECT_TRUE(h.flag_seen);
}

TEST_F(startup, a_second_holder_destroys_itself_and_the_first_survives_scene_changes) {
    auto build = [](engine::scene& s) {
        auto& holder = s.create("Instance");
        holder.add_component<Instance>();
        holder.add_child("Load").add_component<Load>();
        auto& once = holder.add_child("Save");
        once.add_component<step>("load the profile");
        s.create("StartScene").add_component<StartScene>().list_init = {&once};
    };
    open_scene(build, "First");
    Instance* kept = Instance::instance;
    ASSERT_NE(kept, nullptr);
    // The one listener is the Load under the kept holder.
    EXPECT_EQ(Event_manager::load_scene_event.count(), 1u);

    // Runs build again, which makes a second holder with its own Load and its own start-up list.
    // Instance must still name the first, and nothing of the second may stay subscribed or run.
    rt.scenes().open("First");  // the holder's scene opened again
    run_frames(2);
    EXPECT_EQ(Instance::instance, kept);
    EXPECT_EQ(Event_manager::load_scene_event.count(), 1u);  // no second Load listening
    EXPECT_EQ(rt.scenes().kept().roots().size(), 1u);
    // The doomed holder's start-up list does not run: the profile is loaded once per process.
    EXPECT_EQ(order, (std::vector<std::string>{"load the profile"}));
}

TEST(load_scene_text, reads_ten_percent_at_the_start_and_one_hundred_at_ninety) {
    EXPECT_EQ(Load_scene::percent_text(0.0f), "10%");
    EXPECT_EQ(Load_scene::percent_text(0.9f), "100%");
    // The results fit progress plus 0.1, as a percentage rounded to the nearest whole: 0.456 gives
    // 55.6 and so 56, where cutting off would give 55.
    EXPECT_EQ(Load_scene::percent_text(0.456f), "56%");
    EXPECT_EQ(Load_scene::percent_text(-0.05f), "05%");  // two digits at least
}

}  // namespace
