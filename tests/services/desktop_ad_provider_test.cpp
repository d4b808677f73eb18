// The desktop house-ad provider behind the mediation interface: loading with its delay and fill, the
// countdown on real time, the reports from the game loop, and its settings.
#include <gtest/gtest.h>

#include "platform/desktop/ad_provider_manager.h"
#include "services/ads_fixture.h"

namespace {

using platform::ads::ad_kind;

// Hears one manager's reports.
struct report_counter {
    // `loaded` counts the rewarded kind alone, and completion is counted apart from closing
    // because a rewarded ad can be closed without having been completed.
    int loaded = 0, completed = 0, rewarded_closed = 0, interstitial_closed = 0;
    platform::ads::ad_manager* manager = nullptr;
    explicit report_counter(platform::ads::ad_manager& m) : manager(&m) {
        m.rewarded_loaded.subscribe<&report_counter::on_loaded>(this);
        m.rewarded_completed.subscribe<&report_counter::on_completed>(this);
        m.rewarded_closed.subscribe<&report_counter::on_rewarded_closed>(this);
        m.interstitial_closed.subscribe<&report_counter::on_interstitial_closed>(this);
    }
    void on_loaded() { ++loaded; }
    void on_completed() { ++completed; }
    void on_rewarded_closed() { ++rewarded_closed; }
    void on_interstitial_closed() { ++interstitial_closed; }
};

struct desktop_ad_provider_test : ads_test::ads_fixture {
    std::unique_ptr<platform::ads::ad_manager> manager;

    // The order matters: the provider is installed first, the service is started on it, and then
    // the manager is built. Without the middle step nothing loads, as a test below shows.
    void start(platform::ad_provider_config config = {}) {
        install_provider(config);
        platform::ads::initialise_once();
        manager = provider->build_manager();
    }
};

TEST_F(desktop_ad_provider_test, ads_come_only_after_the_load_delay_and_the_loaded_report_follows) {
    start();
    report_counter heard(*manager);
    // Stops 0.2 s short of the delay; the later 0.4 s ends 0.2 s past it, so the check brackets
    // the moment of loading.
    run_seconds(load_delay - 0.2);
    EXPECT_FALSE(manager->is_ready(ad_kind::interstitial));
    EXPECT_FALSE(manager->is_ready(ad_kind::rewarded));
    run_seconds(0.4);
    EXPECT_TRUE(manager->is_ready(ad_kind::interstitial));
    EXPECT_TRUE(manager->is_ready(ad_kind::rewarded));
    // Two kinds have loaded but one report is heard, since the counter subscribes to the rewarded
    // one.
    EXPECT_EQ(heard.loaded, 1);
}

TEST_F(desktop_ad_provider_test, nothing_loads_before_the_service_is_started) {
    // The steps of start() without initialise_once, so three load delays pass with a manager
    // present and still no ad.
    install_provider();
    manager = provider->build_manager();
    run_seconds(load_delay * 3);
    EXPECT_FALSE(manager->is_ready(ad_kind::rewarded));
}

TEST_F(desktop_ad_provider_test, with_no_fill_no_ad_ever_comes) {
    platform::ad_provider_config config;
    config.interstitial_fill = 0;
    config.rewarded_fill = 0;
    start(config);
    // Ten delays leave room for repeated attempts, so a fill of 0 has to hold for more than the
    // first.
    run_seconds(load_delay * 10);
    EXPECT_FALSE(manager->is_ready(ad_kind::interstitial));
    EXPECT_FALSE(manager->is_ready(ad_kind::rewarded));
}

TEST_F(desktop_ad_provider_test, after_each_closed_ad_the_next_one_needs_the_delay_again) {
    start();
    report_counter heard(*manager);
    let_ads_load();
    manager->show(ad_kind::interstitial);
    // The ad leaves the stock as soon as it is shown, not when it closes.
    EXPECT_FALSE(manager->is_ready(ad_kind::interstitial));
    run_seconds(provider->config().interstitial_seconds + 0.1);
    ASSERT_TRUE(shown("Ad_view.Close"));
    tap("Ad_view.Close");
    run_frames(1);
    EXPECT_EQ(heard.interstitial_closed, 1);
    // The delay counts from the close. Counted from the show, the next ad would be ready by now,
    // as the ad itself already ran for its full length.
    run_seconds(load_delay - 0.2);
    EXPECT_FALSE(manager->is_ready(ad_kind::interstitial));
    run_seconds(0.4);
    EXPECT_TRUE(manager->is_ready(ad_kind::interstitial));
}

TEST_F(desktop_ad_provider_test, a_show_with_nothing_ready_still_reports_closed_from_the_next_frame) {
    start();
    report_counter heard(*manager);
    // No time has run since start(), so nothing can be loaded yet.
    manager->show(ad_kind::rewarded);
    EXPECT_EQ(heard.rewarded_closed, 0) << "never inside the show call";
    run_frames(1);
    // The close is reported even though no ad appeared, so a caller waiting for it is not left
    // hanging; the completed count stays at 0, so nothing is earned.
    EXPECT_EQ(heard.rewarded_closed, 1);
    EXPECT_EQ(heard.completed, 0);
    EXPECT_FALSE(provider->on_screen());
}

TEST_F(desktop_ad_provider_test, the_countdown_runs_on_real_time_while_the_game_stands_still) {
    start();
    report_counter heard(*manager);
    let_ads_load();
    // The state the game is in during an ad. A countdown on scaled time would never move from
    // here.
    rt.time().time_scale = 0;
    manager->show(ad_kind::rewarded);
    EXPECT_TRUE(shown("Ad_view.Close")) << "a rewarded ad can be left at any time";
    run_seconds(provider->config().rewarded_seconds - 0.5);
    EXPECT_EQ(heard.completed, 0);
    // Together with the wait before it this comes to 0.1 s past the ad's length: completion is
    // reported then, while the ad stays up until it is closed.
    run_seconds(0.6);
    EXPECT_EQ(heard.completed, 1);
    EXPECT_EQ(heard.rewarded_closed, 0);
    tap("Ad_view.Close");
    run_frames(1);
    EXPECT_EQ(heard.rewarded_closed, 1);
    EXPECT_EQ(heard.completed, 1);
    EXPECT_FALSE(shown("Ad_view"));
}

TEST_F(desktop_ad_provider_test, the_countdown_shows_whole_seconds_left) {
    start();
    let_ads_load();
    manager->show(ad_kind::interstitial);
    auto* countdown = get("ad_countdown_t").get_component<engine::ui::text>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->value(), "5");
    run_seconds(1.5);
    // After 1.5 of 5 seconds 3.5 are left and the text says 4, so the seconds are rounded up and 0
    // is not shown while time remains.
    EXPECT_EQ(countdown->value(), "4");
    EXPECT_FALSE(shown("Ad_view.Close"));
    // Now at 5.1 s in all, past the end: the countdown gives way to the close button, which an
    // interstitial withholds until then.
    run_seconds(3.6);
    EXPECT_FALSE(shown("ad_countdown_t"));
    EXPECT_TRUE(shown("Ad_view.Close"));
}

TEST_F(desktop_ad_provider_test, an_ad_whose_manager_goes_is_taken_down) {
    start();
    let_ads_load();
    manager->show(ad_kind::rewarded);
    ASSERT_TRUE(shown("Ad_view"));
    // Checked with no frame between: the view goes and the screen is free as soon as the manager
    // is destroyed.
    manager.reset();
    EXPECT_FALSE(shown("Ad_view"));
    EXPECT_FALSE(provider->on_screen());
    run_frames(2);  // nothing is delivered to the manager that is gone
}

TEST_F(desktop_ad_provider_test, steering_holds_a_kind_empty_until_steered_again) {
    start();
    report_counter heard(*manager);
    // Steered before the first load, and then held through three delays, in which the kind would
    // otherwise have filled.
    provider->set_ready(ad_kind::rewarded, false);
    run_seconds(load_delay * 3);
    EXPECT_FALSE(manager->is_ready(ad_kind::rewarded));
    provider->set_ready(ad_kind::rewarded, true);
    EXPECT_TRUE(manager->is_ready(ad_kind::rewarded));
    // Steering makes the ad ready at once, but the loaded report is delivered from the game loop
    // and needs a frame.
    run_frames(1);
    EXPECT_EQ(heard.loaded, 1);
    EXPECT_TRUE(manager->is_ready(ad_kind::interstitial)) << "the other kind loads as usual";
}

struct setting_case {
    const char* name;
    const char* value;
    // A pointer to member, so that one loop can check a different field of the config in each row.
    double platform::ad_provider_config::*field;
    double expected;
    bool refused;
};

TEST_F(desktop_ad_provider_test, its_settings_are_read_and_a_bad_value_keeps_the_default_with_a_warning) {
    using C = platform::ad_provider_config;
    // The refused rows expect the defaults, 1 for a fill and 3 for the delay. They cover a fill
    // outside 0 to 1, text that is no number or has a tail like "3s", and values that parse as
    // doubles but cannot serve as a delay: nan and 1e308.
    const setting_case table[] = {
        {"ads_interstitial_fill", "0.25", &C::interstitial_fill, 0.25, false},
        {"ads_rewarded_fill", "0", &C::rewarded_fill, 0, false},
        {"ads_banner_fill", "1", &C::banner_fill, 1, false},
        {"ads_load_delay_seconds", "7.5", &C::load_delay_seconds, 7.5, false},
        {"ads_interstitial_fill", "1.5", &C::interstitial_fill, 1, true},
        {"ads_rewarded_fill", "-0.1", &C::rewarded_fill, 1, true},
        {"ads_banner_fill", "half", &C::banner_fill, 1, true},
        {"ads_load_delay_seconds", "3s", &C::load_delay_seconds, 3, true},
        {"ads_load_delay_seconds", "nan", &C::load_delay_seconds, 3, true},
        {"ads_load_delay_seconds", "1e308", &C::load_delay_seconds, 3, true},
    };
    for (const setting_case& row : table) {
        // New settings for each row, so a value from one row cannot carry over to the next; the
        // names have to be defined before one is set.
        engine::settings settings;
        app::define_build_settings(settings);
        settings.set(row.name, row.value, "test");
        // In place before the settings are read, since the warning comes during from_settings.
        test_support::log_capture log;
        const C config = C::from_settings(settings);
        EXPECT_DOUBLE_EQ(config.*row.field, row.expected) << row.name << "=" << row.value;
        // Checked both ways: a refused value must warn under its setting's name, and an accepted
        // one must not.
        EXPECT_EQ(log.contains("warning", row.name), row.refused) << row.name << "=" << row.value;
    }
}

// The provider's objects outlive it until the frame's end: a tap on its close button meanwhile must
// not reach the provider that is gone.
TEST_F(desktop_ad_provider_test, the_close_button_of_a_provider_that_is_gone_does_nothing) {
    start();
    report_counter heard(*manager);
    let_ads_load();
    manager->show(ad_kind::rewarded);
    // Fetched before the provider goes; the object stays valid until a frame is run.
    engine::game_object& close = get("Ad_view.Close");
    rt.services().remove<platform::ads::mediation_service>();
    // The fixture's pointer would dangle after the removal.
    provider = nullptr;
    // The events are sent straight to the button, without hit testing, so they reach it whatever
    // lies on the screen.
    rt.pointer_down(close);
    rt.pointer_up(close);
    rt.pointer_click(close);
    run_frames(2);
    EXPECT_EQ(find("Ad_view"), nullptr);
    // The manager outlives its provider here: it must report no close for the ad that vanished,
    // and answer that nothing is ready.
    EXPECT_EQ(heard.rewarded_closed, 0);
    EXPECT_FALSE(manager->is_ready(ad_kind::rewarded));
}

}  // namespace
