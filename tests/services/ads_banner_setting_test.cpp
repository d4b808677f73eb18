// The reward panel's banner and the mediation settings chosen by device memory.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "services/ads_banner_chest.h"
#include "services/ads_fixture.h"
#include "services/ads_setting.h"

namespace {

using platform::ads::loading_mode;

struct ads_banner_test : ads_test::ads_fixture {};

TEST_F(ads_banner_test, the_chest_banner_follows_the_reward_panel) {
    open_ad_scene();
    let_ads_load();
    // The standard view is made first, the reserve second.
    engine::game_object& standard = get("Ad_banner_0");
    engine::game_object& reserve = get("Ad_banner_1");
    EXPECT_FALSE(standard.visible());

    Event_manager::openReward_event.raise();
    EXPECT_TRUE(standard.visible());
    EXPECT_FALSE(reserve.visible());
    Event_manager::chose_hero_add_power_event.raise();
    EXPECT_FALSE(standard.visible());
    Event_manager::endChosePower_event.raise();
    EXPECT_TRUE(standard.visible());
    Event_manager::close_addReward_event.raise();
    EXPECT_FALSE(standard.visible());
    EXPECT_FALSE(reserve.visible());
}

TEST_F(ads_banner_test, a_banner_asked_for_before_it_loaded_appears_once_loaded) {
    open_ad_scene();
    Event_manager::openReward_event.raise();
    EXPECT_FALSE(get("Ad_banner_0").visible());
    EXPECT_FALSE(get("Ad_banner_1").visible());
    let_ads_load();
    EXPECT_TRUE(get("Ad_banner_1").visible()) << "the reserve view, as the standard one was not ready";
}

TEST_F(ads_banner_test, with_no_banner_fill_nothing_shows_and_nothing_breaks) {
    platform::ad_provider_config config;
    config.banner_fill = 0;
    install_provider(config);
    open_ad_scene();
    let_ads_load();
    Event_manager::openReward_event.raise();
    run_seconds(10);
    EXPECT_FALSE(get("Ad_banner_0").visible());
    EXPECT_FALSE(get("Ad_banner_1").visible());
}

TEST_F(ads_banner_test, the_banners_go_with_their_component) {
    open_ad_scene();
    let_ads_load();
    Event_manager::openReward_event.raise();
    open_scene([](engine::scene&) {}, "Elsewhere");
    run_frames(1);
    EXPECT_EQ(find("Ad_banner_0"), nullptr);
    EXPECT_EQ(find("Ad_banner_1"), nullptr);
}

TEST_F(ads_banner_test, a_mini_game_scene_gets_its_banners_and_its_rewarded_ad_from_one_call) {
    install_provider();
    open_scene([](engine::scene& s) { game_scenes::add_mini_game_ad_components(s, scene_kit::canvas(s)); });
    let_ads_load();
    // Banners are made as they start: the playing banner's two views first, then the result's.
    engine::game_object& playing = get("Ad_banner_0");
    engine::game_object& result = get("Ad_banner_2");
    Event_manager::start_game_event.raise();
    EXPECT_TRUE(playing.visible());
    EXPECT_FALSE(result.visible());
    Event_manager::end_game_event.raise();
    EXPECT_TRUE(result.visible());
    Event_manager::close_game_event.raise();
    EXPECT_FALSE(playing.visible());
    EXPECT_FALSE(result.visible());

    ads_test::raised<> paid{Event_manager::showAdsReward_event};
    Event_manager::clickAdsReward_event.raise();
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    EXPECT_EQ(paid.count, 1);
}

struct memory_case {
    int megabytes;
    loading_mode mode;
    int refresh_seconds;
};

TEST(ads_setting, loading_and_banner_refresh_follow_the_device_memory) {
    const memory_case table[] = {
        {16000, loading_mode::fastest_requests, 15}, {4001, loading_mode::fastest_requests, 15},
        {4000, loading_mode::optimal, 30},           {2001, loading_mode::optimal, 30},
        {2000, loading_mode::high_performance, 40},  {512, loading_mode::high_performance, 40},
        {0, loading_mode::high_performance, 40},
    };
    for (const memory_case& row : table) {
        const auto s = ADS_Setting::settings_for_memory(row.megabytes);
        EXPECT_EQ(s.mode, row.mode) << row.megabytes;
        EXPECT_EQ(s.banner_refresh_seconds, row.refresh_seconds) << row.megabytes;
        EXPECT_TRUE(s.user_consent && s.ccpa_opt_in_to_sale && s.callbacks_on_main_thread) << row.megabytes;
    }
}

struct ads_setting_test : ads_test::ads_fixture {};

TEST_F(ads_setting_test, its_init_gives_the_service_consent_and_the_settings_for_the_device_memory) {
    open_ad_scene();
    EXPECT_TRUE(provider->initialised());
    EXPECT_EQ(provider->applied(), ADS_Setting::settings_for_memory(provider->device_memory_mb()));
    EXPECT_GT(provider->device_memory_mb(), 0);
}

// The provider may go before the components holding its banners (the app installs another): its
// objects are freed at the frame's end, and the banners left behind touch none of them.
TEST_F(ads_banner_test, banners_left_by_their_provider_touch_none_of_its_freed_objects) {
    open_ad_scene();
    let_ads_load();
    Event_manager::openReward_event.raise();
    rt.services().remove<platform::ads::mediation_service>();
    provider = nullptr;
    run_frames(1);
    EXPECT_EQ(find("Ad_provider"), nullptr);
    Event_manager::close_addReward_event.raise();
    Event_manager::openReward_event.raise();
    open_scene([](engine::scene&) {}, "Elsewhere");  // the banners go with their component
    run_frames(1);
    EXPECT_EQ(find("Ad_banner_0"), nullptr);
}

}  // namespace
