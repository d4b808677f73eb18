// The review prompt in the built "Main" scene: the question after a reward panel closes with enough
// heroes, once per run across rebuilt menus, "later" and "rate" as they change the profile and have it
// saved at once, the back key as the close button, and the two steps of the review flow through the
// registry's review service, each answered in a later frame.
#include "services/rate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/event_manager.h"
#include "menu/menu_fixture.h"
#include "menu/panel_manager.h"
#include "platform/engine/system_language.h"
#include "platform/headless/headless_review.h"
#include "rewards/add_reward.h"
#include "scenes/game_scenes.h"

namespace {

class rate_test : public menu_test::menu_fixture {
  protected:
    bool saved_asked = Rate::asked_this_run;
    platform::headless_review* review = nullptr;

    void SetUp() override {
        Rate::asked_this_run = false;
        engine::set_system_language_source([] { return std::string("en"); });
        game_scenes::register_all(rt.scenes());
        auto owned = std::make_unique<platform::headless_review>();
        review = owned.get();
        rt.services().install<platform::review_service>(std::move(owned));
    }
    void TearDown() override {
        engine::set_system_language_source(nullptr);
        Rate::asked_this_run = saved_asked;
    }

    void own_heroes(int n, int check_rate = 0) {
        Save::save.new_game = true;  // past the first run's setup
        Save::save.check_rate = check_rate;
        Save::save.list_hero.clear();
        for (int id = 0; id < n; ++id) {
            Hero h;
            h.id = id;
            Save::save.list_hero.push_back(h);
        }
    }
    // The menu as a return from a mini-game builds it: a new "Main" in place of the old one.
    void open_menu() {
        rt.scenes().open("Main");
        run_seconds(0.5);
        ASSERT_EQ(rt.scenes().current()->name(), "Main");
    }
    // Coins granted on the reward panel, and the tap that closes it once its block is over.
    void close_a_reward_panel() {
        get("Add_reward").get_component<Add_reward>()->Add_Reward(Type_Reward::coins, 10);
        run_seconds(0.6);
        tap("Add_reward.Show_open_chest");
        run_frames(2);
    }
    bool asked() const { return shown("rate_panel"); }
    Rate& rate() const { return *get("Rate").get_component<Rate>(); }
};

struct question_case {
    const char* name;
    int heroes;
    int check_rate;
    bool rated;
    bool asked;
};

class question_cases : public rate_test, public ::testing::WithParamInterface<question_case> {};

TEST_P(question_cases, a_closing_reward_panel_asks_only_past_the_hero_count) {
    const question_case& c = GetParam();
    own_heroes(c.heroes, c.check_rate);
    Save::save.rate = c.rated;
    open_menu();
    EXPECT_FALSE(asked()) << "before any reward panel closed";
    close_a_reward_panel();
    EXPECT_EQ(asked(), c.asked);
}

INSTANTIATE_TEST_SUITE_P(heroes, question_cases,
                         ::testing::Values(question_case{"one_hero", 1, 0, false, false},
                                           question_case{"two_heroes", 2, 0, false, true},
                                           question_case{"put_off_to_seven_with_six", 6, 5, false, false},
                                           question_case{"put_off_to_seven_with_seven", 7, 5, false, true},
                                           question_case{"already_rated", 40, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu is built anew after every mini-game. A menu that went without asking takes its one-shot
// subscription with it, so the next one's is the only one; and once asked, no later menu asks again.
TEST_F(rate_test, rebuilt_menus_ask_once_in_the_run) {
    own_heroes(2);
    const std::size_t before = Event_manager::close_addReward_event.count();
    open_menu();
    const std::size_t one_menu = Event_manager::close_addReward_event.count();
    EXPECT_GT(one_menu, before);
    EXPECT_TRUE(rate().waiting());
    open_menu();
    open_menu();
    EXPECT_EQ(Event_manager::close_addReward_event.count(), one_menu) << "a rebuilt menu left a listener";

    close_a_reward_panel();
    EXPECT_TRUE(asked());
    EXPECT_FALSE(rate().waiting());
    tap("Rate.Close_Rate_panel");
    run_seconds(0.3);
    EXPECT_FALSE(asked());
    EXPECT_EQ(Save::save.check_rate, 0) << "closing is no answer";
    EXPECT_FALSE(Save::save.rate);

    close_a_reward_panel();
    EXPECT_FALSE(asked()) << "a second time in the same menu";
    open_menu();
    EXPECT_FALSE(rate().waiting());
    close_a_reward_panel();
    EXPECT_FALSE(asked()) << "a second time after the menu was rebuilt";
}

TEST_F(rate_test, later_puts_the_question_off_by_five_heroes) {
    own_heroes(2);
    open_menu();
    close_a_reward_panel();
    ASSERT_TRUE(asked());
    menu_test::raise_counter<> saves(Save::save_now_event);
    tap("Rate.No_Rate");
    run_seconds(0.3);
    EXPECT_EQ(saves.count, 1) << "the answer is saved when it is given";
    EXPECT_FALSE(asked());
    EXPECT_EQ(Save::save.check_rate, 5);
    EXPECT_FALSE(Save::save.rate);
}

// Over the shop: the back key puts the question away and is no answer; the shop stays under it, and
// the next back key goes back from the shop as always.
TEST_F(rate_test, the_back_key_closes_the_question_and_only_the_question) {
    own_heroes(2);
    open_menu();
    Panel_Manager& pm = *get("Panel_Manager").get_component<Panel_Manager>();
    pm.Open_shop_panel();
    run_frames(2);
    close_a_reward_panel();
    ASSERT_TRUE(asked());
    ASSERT_EQ(pm.open_panel, panel::shop);

    menu_test::raise_counter<> saves(Save::save_now_event);
    rt.input().back_pressed = true;
    run_frames(1);
    EXPECT_FALSE(asked());
    EXPECT_EQ(pm.open_panel, panel::shop);
    EXPECT_TRUE(shown("shop_panel"));
    EXPECT_EQ(Save::save.check_rate, 0);
    EXPECT_FALSE(Save::save.rate);
    EXPECT_EQ(saves.count, 0);

    rt.input().back_pressed = true;
    run_frames(1);
    EXPECT_EQ(pm.open_panel, panel::main);
}

TEST_F(rate_test, rate_ends_the_questions_and_runs_the_review_flow_without_waiting_for_it) {
    own_heroes(2);
    open_menu();
    close_a_reward_panel();
    ASSERT_TRUE(asked());
    test_support::log_capture log;
    menu_test::raise_counter<> saves(Save::save_now_event);
    rate().Rate_show();
    EXPECT_TRUE(Save::save.rate);
    EXPECT_EQ(saves.count, 1) << "the answer is saved when it is given";
    EXPECT_EQ(review->launches(), 0) << "each step answers in a later frame, never inside the call";
    run_seconds(0.5);
    EXPECT_FALSE(asked());
    EXPECT_EQ(review->launches(), 1);
    EXPECT_FALSE(log.contains("warning", "Error Review")) << log.all();

    // A later run: never asked again, however many heroes.
    Rate::asked_this_run = false;
    own_heroes(30);
    open_menu();
    EXPECT_FALSE(rate().waiting());
    close_a_reward_panel();
    EXPECT_FALSE(asked());
}

struct flow_case {
    const char* name;
    bool request_fails;
    bool launch_fails;
    bool service;
    const char* line;  // the one review line expected
};

class review_flow_cases : public rate_test, public ::testing::WithParamInterface<flow_case> {};

TEST_P(review_flow_cases, a_failing_step_ends_the_flow_with_its_line) {
    const flow_case& c = GetParam();
    review->set_failing(platform::headless_review::step::request, c.request_fails);
    review->set_failing(platform::headless_review::step::launch, c.launch_fails);
    if (!c.service) rt.services().remove<platform::review_service>();
    own_heroes(2);
    open_menu();
    close_a_reward_panel();
    test_support::log_capture log;
    tap("Rate.Rate_show");
    run_seconds(0.5);
    EXPECT_TRUE(Save::save.rate) << "the answer stands whatever the service does";
    EXPECT_TRUE(log.contains("warning", c.line)) << log.all();
    const std::string other =
        std::string(c.line).starts_with("Error Review2 ") ? "Error Review " : "Error Review2";
    EXPECT_FALSE(log.contains("warning", other)) << log.all();
    if (c.service) {
        EXPECT_EQ(review->launches(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    steps, review_flow_cases,
    ::testing::Values(flow_case{"request_fails", true, false, true, "Error Review internal_error"},
                      flow_case{"launch_fails", false, true, true, "Error Review2 internal_error"},
                      flow_case{"both_fail", true, true, true, "Error Review internal_error"},
                      flow_case{"no_review_service", false, false, false, "Error Review unavailable"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
