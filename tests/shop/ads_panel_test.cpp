// The ad offers in the real menu scene: a prize paid only when its ad is reported watched, the
// five-minute cycle from the first prize, its renewal while hidden, shown and across a restart, the
// badge, and taps while a request is on its way.
#include <gtest/gtest.h>

#include "services/ads_reward.h"
#include "shop/ads_panel.h"
#include "shop_fixture.h"

namespace {

struct ads_panel : shop_test::shop_fixture {
    Ads_panel& offers() { return *get("Ads_panel").get_component<Ads_panel>(); }
    // The scene's rewarded gate. This build has no ad to show, so a request waits on its loading
    // view until it is answered here: watched to the end, or cancelled.
    ADS_Reward& gate() { return *get("ADS_Reward").get_component<ADS_Reward>(); }
    void ad_watched() {
        gate().active = false;
        Event_manager::showAdsReward_event.raise();
    }
    void ad_cancelled() { gate().StopLoad(); }
    std::vector<int> prizes_paid;
    void paid(int n) { prizes_paid.push_back(n); }
    ads_panel() { Event_manager::showAdsPrize_event.subscribe<&ads_panel::paid>(this); }
    ~ads_panel() override { Event_manager::showAdsPrize_event.unsubscribe<&ads_panel::paid>(this); }
};

TEST_F(ads_panel, a_new_profile_offers_three_prizes_without_a_countdown) {
    player(0, 0, 0);
    open_main();
    EXPECT_TRUE(shown("count_ads"));
    EXPECT_EQ(text_of("count_ads_t"), "3");
    tap("Panel_Manager.Open_ads_panel");
    run_frames(10);
    EXPECT_EQ(text_of("ads_panel/Card/timer_t"), "");
}

TEST_F(ads_panel, a_prize_is_paid_only_for_a_watched_ad_and_starts_the_cycle_once) {
    player(0, 0, 0);
    open_main();
    tap("Panel_Manager.Open_ads_panel");
    run_frames(10);
    offers().Show_ads_reward(1);
    EXPECT_TRUE(gate().active);
    ad_cancelled();
    EXPECT_TRUE(prizes_paid.empty());
    EXPECT_FALSE(Save::save.ads_reward_show[1]);

    offers().Show_ads_reward(1);
    ad_watched();
    ASSERT_EQ(prizes_paid, std::vector<int>{1});
    EXPECT_TRUE(Save::save.ads_reward_show[1]);
    EXPECT_TRUE(Save::save.start_ads_timer);
    EXPECT_EQ(Save::save.dateTime_ads_reward, "1/5/2027 9:12:03 PM");
    EXPECT_EQ(text_of("count_ads_t"), "2");
    EXPECT_EQ(offers().reward_b[1]->picture, offers().no_show_s);

    offers().Show_ads_reward(1);  // taken: nothing is asked
    ad_watched();                 // and an answer nobody here asked for pays nothing
    EXPECT_EQ(prizes_paid.size(), 1u);

    move_clock(4 * 60);
    offers().Show_ads_reward(2);
    ad_watched();
    EXPECT_EQ(prizes_paid, (std::vector<int>{1, 2}));
    EXPECT_EQ(Save::save.dateTime_ads_reward, "1/5/2027 9:12:03 PM")
        << "a later prize does not extend the cycle";
    run_seconds(1.05);
    EXPECT_EQ(text_of("ads_panel/Card/timer_t"), "New prizes in 00:00:58");

    // Shown: the countdown reaches the end, all three come back, and the stale time is not left.
    move_clock(60);
    run_seconds(1.05);
    EXPECT_FALSE(Save::save.start_ads_timer);
    EXPECT_EQ(text_of("ads_panel/Card/timer_t"), "");
    EXPECT_EQ(text_of("count_ads_t"), "3");
    EXPECT_EQ(offers().reward_b[1]->picture, offers().show_s);
}

TEST_F(ads_panel, a_tap_while_a_request_is_on_its_way_does_not_change_the_prize_it_pays) {
    player(0, 0, 0);
    open_main();
    offers().Show_ads_reward(0);
    EXPECT_TRUE(gate().active);  // the ad is loading
    offers().Show_ads_reward(2);
    ad_watched();
    EXPECT_EQ(prizes_paid, std::vector<int>{0});
}

TEST_F(ads_panel, the_cycle_renews_while_the_panel_is_closed) {
    player(0, 0, 0);
    open_main();
    offers().Show_ads_reward(0);
    ad_watched();
    EXPECT_EQ(text_of("count_ads_t"), "2");
    tap("Panel_Manager.Open_main_panel");
    run_frames(10);
    move_clock(5 * 60);
    run_seconds(1.05);
    EXPECT_FALSE(Save::save.start_ads_timer);
    EXPECT_EQ(text_of("count_ads_t"), "3") << "the badge follows the new cycle at once";
}

TEST_F(ads_panel, a_cycle_that_ended_while_the_game_was_closed_renews_at_start) {
    player(0, 0, 0);
    Save::save.ads_reward_show = {true, true, false};
    Save::save.start_ads_timer = true;
    Save::save.dateTime_ads_reward = "1/5/2027 9:00:00 PM";
    open_main();
    EXPECT_FALSE(Save::save.start_ads_timer);
    EXPECT_EQ(Save::save.ads_reward_show, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(text_of("count_ads_t"), "3");
}

TEST_F(ads_panel, a_running_cycle_survives_a_restart) {
    player(0, 0, 0);
    Save::save.ads_reward_show = {false, true, false};
    Save::save.start_ads_timer = true;
    Save::save.dateTime_ads_reward = "1/5/2027 9:10:00 PM";
    open_main();
    EXPECT_TRUE(Save::save.start_ads_timer);
    EXPECT_EQ(text_of("count_ads_t"), "2");
    move_clock(180);
    run_seconds(1.05);
    EXPECT_FALSE(Save::save.start_ads_timer);
    EXPECT_EQ(text_of("count_ads_t"), "3");
}

}  // namespace
