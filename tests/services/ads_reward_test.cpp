// The rewarded ad: paid once for an ad watched to the end, nothing for one left early, the loading
// view and its cancel, and the frame around the ad.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "services/ads_fixture.h"
#include "services/ads_reward.h"

namespace {

using ads_test::raised;
using platform::ads::ad_kind;

// The counters are members, so they are listening before SetUp opens the scene. Each test gets new
// ones and can compare totals, except where it loops.
struct ads_reward_test : ads_test::ads_fixture {
    raised<> paid{Event_manager::showAdsReward_event};
    raised<> opened{Event_manager::open_ads_event};
    raised<> closed{Event_manager::close_ads_event};
    raised<> waiting{Event_manager::open_connect_ads_event};
    raised<> cancelled{Event_manager::stop_connect_ads};

    void SetUp() override {
        open_ad_scene();
        // An ad is in stock when a test body starts; a test that needs the loading view has to
        // empty the stock with set_ready first.
        let_ads_load();
    }
    void ask() { Event_manager::clickAdsReward_event.raise(); }
    ADS_Reward& rewarded() { return component<ADS_Reward>("ADS_Reward"); }
    double rewarded_seconds() const { return provider->config().rewarded_seconds; }
};

TEST_F(ads_reward_test, an_ad_watched_to_the_end_and_then_closed_pays_exactly_once) {
    ask();
    // No frame has run since the request: with an ad ready, the ad, the pause and the cover all
    // come inside the raise.
    ASSERT_EQ(provider->on_screen(), ad_kind::rewarded);
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(rt.time().time_scale, 0.0f);
    EXPECT_TRUE(GlobalData::ads);
    EXPECT_TRUE(shown("blockAds"));

    // The ad runs to its end although time_scale is 0, since its countdown does not follow the
    // game's time.
    run_seconds(rewarded_seconds() + 0.1);
    EXPECT_TRUE(rewarded().reward);
    EXPECT_TRUE(shown("ad_reward_t"));
    // The end of the ad just sets `reward`; the payment waits for the close, which is why the two
    // are checked apart.
    EXPECT_EQ(paid.count, 0) << "paid when the ad closes, not before";

    tap("Ad_view.Close");
    run_seconds(1);
    EXPECT_EQ(paid.count, 1);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(rt.time().time_scale, 1.0f);
    EXPECT_FALSE(GlobalData::ads);
    EXPECT_FALSE(shown("blockAds"));
    EXPECT_FALSE(rewarded().active);
}

TEST_F(ads_reward_test, an_ad_left_before_its_end_pays_nothing_and_still_ends_the_frame) {
    ask();
    // Half the ad's length, so the close comes before `reward` could be set.
    run_seconds(rewarded_seconds() / 2);
    tap("Ad_view.Close");
    run_seconds(1);
    EXPECT_EQ(paid.count, 0);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(rt.time().time_scale, 1.0f);
    EXPECT_FALSE(GlobalData::ads);
    EXPECT_FALSE(rewarded().active);
}

TEST_F(ads_reward_test, the_ad_finished_by_the_script_pays_as_the_player_would_be_paid) {
    for (const bool complete : {true, false}) {
        // Showing an ad uses it up, so the second round needs a new one put in stock.
        provider->set_ready(ad_kind::rewarded, true);
        // `paid` runs on through both rounds: it goes from 0 to 1 for the finished ad and stays at
        // 1 for the one left early.
        const int before = paid.count;
        ask();
        ASSERT_TRUE(provider->finish(complete));
        run_frames(1);
        EXPECT_EQ(paid.count - before, complete ? 1 : 0) << complete;
    }
    EXPECT_EQ(closed.count, 2);
}

TEST_F(ads_reward_test, a_second_request_during_the_first_is_ignored) {
    ask();
    ask();
    // The same raise as ask(), a third request; three raises must still give one opened ad and one
    // payment.
    Event_manager::clickAdsReward_event.raise();
    EXPECT_EQ(opened.count, 1);
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    EXPECT_EQ(paid.count, 1);
}

TEST_F(ads_reward_test, with_none_ready_the_loading_view_waits_as_long_as_it_takes) {
    provider->set_ready(ad_kind::rewarded, false);
    ask();
    EXPECT_TRUE(shown("loadAds"));
    EXPECT_EQ(waiting.count, 1);
    EXPECT_EQ(opened.count, 0);
    // A whole minute without an ad, to show that the wait has no time limit of its own.
    run_seconds(60);
    EXPECT_TRUE(shown("loadAds"));

    // Ready two seconds from now: nothing after one second, the ad after 2.1. The request made at
    // the start is served without being raised again.
    provider->ready_after(ad_kind::rewarded, 2);
    run_seconds(1);
    EXPECT_FALSE(provider->on_screen());
    run_seconds(1.1);
    EXPECT_FALSE(shown("loadAds"));
    ASSERT_EQ(provider->on_screen(), ad_kind::rewarded);
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    EXPECT_EQ(paid.count, 1);
}

TEST_F(ads_reward_test, cancelling_the_loading_view_and_then_a_loaded_ad_shows_nothing) {
    provider->set_ready(ad_kind::rewarded, false);
    ask();
    tap("ADS_Reward.StopLoad");
    run_seconds(0.3);  // the menu's buttons act after their release
    EXPECT_FALSE(shown("loadAds"));
    EXPECT_EQ(cancelled.count, 1);
    EXPECT_FALSE(rewarded().active);

    // The ad arrives after the cancel. A request still remembered would show it now, and the
    // player would get an ad they had called off.
    provider->set_ready(ad_kind::rewarded, true);
    run_seconds(1);
    EXPECT_FALSE(provider->on_screen());
    EXPECT_EQ(opened.count, 0);
    EXPECT_EQ(paid.count, 0);

    // The next request is served as usual.
    ask();
    EXPECT_EQ(provider->on_screen(), ad_kind::rewarded);
}

TEST_F(ads_reward_test, cancelling_when_nothing_is_asked_raises_nothing) {
    // Called directly, since no loading view is up to tap; without a pending request it must not
    // announce a cancel.
    rewarded().StopLoad();
    EXPECT_EQ(cancelled.count, 0);
}

// A loading view destroyed while it waits is gone for the component too; the ad that comes later is
// still shown and paid.
TEST_F(ads_reward_test, a_loading_view_destroyed_while_it_waits_is_left_alone_when_the_ad_comes) {
    provider->set_ready(ad_kind::rewarded, false);
    ask();
    get("loadAds").destroy();
    // Lets the destruction take effect before the ad arrives, so the component meets a view that
    // is really gone.
    run_frames(1);
    provider->set_ready(ad_kind::rewarded, true);
    run_frames(1);
    ASSERT_EQ(provider->on_screen(), ad_kind::rewarded);
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    EXPECT_EQ(paid.count, 1);
}

}  // namespace
