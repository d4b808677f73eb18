// The interstitial gates: ADS_Game with its 45 seconds of game time between attempts, ADS_LvUp with
// none, and one answer for every request.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "services/ads_fixture.h"
#include "services/ads_game.h"

namespace {

using ads_test::raised;
using platform::ads::ad_kind;

struct ads_interstitial_test : ads_test::ads_fixture {
    raised<> answered{Event_manager::showAdsInterstitial_event};
    raised<> levelled{Event_manager::hero_lv_up_event};
    raised<> opened{Event_manager::open_ads_event};
    raised<> closed{Event_manager::close_ads_event};

    void ask() { Event_manager::clickAdsInterstitial_event.raise(); }
    // The notice's half second, then the ad.
    void through_the_notice() { run_seconds(ADS_Interstitial::notice_seconds + 0.05); }
};

TEST_F(ads_interstitial_test, right_after_start_no_ad_is_due_and_the_answer_comes_at_once) {
    open_ad_scene();
    let_ads_load();
    ask();
    EXPECT_EQ(answered.count, 1);
    run_seconds(1);
    EXPECT_EQ(answered.count, 1);
    EXPECT_EQ(opened.count, 0);
    EXPECT_FALSE(provider->on_screen());
}

TEST_F(ads_interstitial_test, a_due_ad_stops_game_time_and_the_answer_waits_until_it_closes) {
    open_ad_scene();
    run_seconds(ADS_Game::spacing_seconds + 0.1);
    ask();
    EXPECT_EQ(answered.count, 0);
    EXPECT_TRUE(shown("startAds"));

    through_the_notice();
    ASSERT_EQ(provider->on_screen(), ad_kind::interstitial);
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(rt.time().time_scale, 0.0f);
    EXPECT_TRUE(GlobalData::ads);
    EXPECT_FALSE(shown("startAds"));
    EXPECT_TRUE(shown("blockAds"));
    EXPECT_FALSE(shown("Ad_view.Close")) << "closable only after its countdown";

    // The player lets it run for a long time; the game's clock stands still meanwhile.
    const double game_time = rt.time().time;
    run_seconds(40);
    EXPECT_EQ(rt.time().time, game_time);
    EXPECT_EQ(answered.count, 0);
    tap("Ad_view.Close");
    run_frames(1);
    EXPECT_EQ(answered.count, 1);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(rt.time().time_scale, 1.0f);
    EXPECT_FALSE(GlobalData::ads);
    EXPECT_FALSE(shown("blockAds"));

    // A second start 10 s later comes without an ad.
    run_seconds(10);
    ask();
    EXPECT_EQ(answered.count, 2);
    // The 40 s of the ad did not count: 45 s of game time from the last attempt are not over yet...
    run_seconds(ADS_Game::spacing_seconds - 10 - ADS_Interstitial::notice_seconds - 1);
    ask();
    EXPECT_EQ(answered.count, 3);
    EXPECT_EQ(opened.count, 1);
    // ...and then they are.
    run_seconds(1.2);
    ask();
    through_the_notice();
    EXPECT_EQ(opened.count, 2);
    EXPECT_EQ(answered.count, 3);
}

TEST_F(ads_interstitial_test, a_request_with_no_ad_ready_still_restarts_the_wait) {
    open_ad_scene();
    provider->set_ready(ad_kind::interstitial, false);
    run_seconds(ADS_Game::spacing_seconds + 0.1);
    ask();
    EXPECT_EQ(answered.count, 1);

    provider->set_ready(ad_kind::interstitial, true);
    run_seconds(ADS_Game::spacing_seconds - 1);
    ask();
    EXPECT_EQ(answered.count, 2);
    run_seconds(1.2);
    ask();
    EXPECT_EQ(answered.count, 2);
    through_the_notice();
    EXPECT_EQ(opened.count, 1);
}

TEST_F(ads_interstitial_test, the_level_up_gate_has_no_wait) {
    open_ad_scene();
    let_ads_load();
    Event_manager::clickAdslvUp_event.raise();
    EXPECT_EQ(levelled.count, 0);
    through_the_notice();
    ASSERT_EQ(provider->on_screen(), ad_kind::interstitial);
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    EXPECT_EQ(levelled.count, 1);
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(answered.count, 0) << "the level-up gate does not answer the other one";

    // The stock is empty until the provider has loaded again: the answer comes at once.
    Event_manager::clickAdslvUp_event.raise();
    EXPECT_EQ(levelled.count, 2);
    EXPECT_EQ(opened.count, 1);
}

TEST_F(ads_interstitial_test, an_ad_that_is_gone_when_its_turn_comes_still_ends_the_frame_and_answers) {
    open_ad_scene();
    let_ads_load();
    Event_manager::clickAdslvUp_event.raise();
    provider->set_ready(ad_kind::interstitial, false);
    through_the_notice();
    run_frames(1);
    EXPECT_EQ(levelled.count, 1);
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(rt.time().time_scale, 1.0f);
    EXPECT_FALSE(GlobalData::ads);
}

TEST_F(ads_interstitial_test, a_hidden_gate_hears_nothing) {
    open_ad_scene();
    get("ADS_LvUp").set_active(false);
    Event_manager::clickAdslvUp_event.raise();
    EXPECT_EQ(levelled.count, 0);
    get("ADS_LvUp").set_active(true);
    Event_manager::clickAdslvUp_event.raise();
    EXPECT_EQ(levelled.count, 1) << "no ad loaded yet: at once";
}

TEST_F(ads_interstitial_test, a_scene_closed_under_its_ad_gives_the_game_its_time_back) {
    open_ad_scene();
    let_ads_load();
    Event_manager::clickAdslvUp_event.raise();
    through_the_notice();
    ASSERT_EQ(rt.time().time_scale, 0.0f);
    open_scene([](engine::scene&) {}, "Elsewhere");
    EXPECT_EQ(rt.time().time_scale, 1.0f);
    EXPECT_FALSE(GlobalData::ads);
    EXPECT_FALSE(provider->on_screen());
    EXPECT_EQ(closed.count, 1);
}

// The gate keeps its notice and cover across the ad; one destroyed meanwhile is simply gone, and the
// answer still comes.
TEST_F(ads_interstitial_test, a_cover_destroyed_under_the_ad_is_left_alone_when_the_ad_closes) {
    open_ad_scene();
    let_ads_load();
    Event_manager::clickAdslvUp_event.raise();
    through_the_notice();
    ASSERT_TRUE(provider->on_screen());
    get("blockAds").destroy();
    run_frames(1);
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    EXPECT_EQ(levelled.count, 1);
    EXPECT_EQ(rt.time().time_scale, 1.0f);
}

}  // namespace
