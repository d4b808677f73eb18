// The consent panel: shown at every start of the menu until the first-run setup is done, once per
// start, never after; its quit question and its privacy link.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "services/ads_fixture.h"
#include "services/gdrp.h"

namespace {

// Opens the menu with the consent panel, taps its buttons by object name and checks which panels
// show, whether quitting was requested and what was logged. The panel waits for endStartGame_event
// and stays away once Save::save.new_game is true, so some tests also count the event's listeners
// to see that a closed menu leaves none behind. press() lets 0.2 s pass after the tap, enough for
// the button to act before the next check.
struct gdrp_test : ads_test::ads_fixture {
    // The menu's buttons act 0.1 s after the tap.
    void press(const std::string& name) {
        tap(name);
        run_seconds(0.2);
    }
};

TEST_F(gdrp_test, on_the_first_run_it_shows_once_the_menu_has_started_and_only_once_per_start) {
    open_menu_services();
    EXPECT_TRUE(shown("gdrp_panel"));
    EXPECT_FALSE(shown("close_game_panel"));

    press("GDRP.Close_GDRP");
    EXPECT_FALSE(shown("gdrp_panel"));
    // Raising the event by hand repeats the end of the start within the same menu; a panel still
    // subscribed would show again here.
    Event_manager::endStartGame_event.raise();
    EXPECT_FALSE(shown("gdrp_panel"));
}

TEST_F(gdrp_test, it_comes_back_at_each_start_of_the_menu_until_the_setup_is_done_and_never_after) {
    // The baseline is taken before a menu opens, so listeners that belong to other code do not
    // disturb the comparison at the end.
    const std::size_t listeners = Event_manager::endStartGame_event.count();
    open_menu_services("Menu");
    press("GDRP.Close_GDRP");
    open_menu_services("Menu again");  // back from a mini-game, setup still not done
    EXPECT_TRUE(shown("gdrp_panel"));

    // In this profile flag, true means the first-run setup is done.
    Save::save.new_game = true;
    open_menu_services("Menu once more");
    EXPECT_FALSE(shown("gdrp_panel"));
    EXPECT_EQ(Event_manager::endStartGame_event.count(), listeners) << "nothing left subscribed";
}

TEST_F(gdrp_test, a_menu_closed_before_its_start_ended_leaves_nothing_subscribed) {
    const std::size_t listeners = Event_manager::endStartGame_event.count();
    // The scene holds nothing but the GDRP object, so the start never ends and the subscription
    // made by Init() is still there when the scene is replaced.
    open_scene([](engine::scene& s) { s.create("GDRP").add_component<GDRP>(); });
    component<GDRP>("GDRP").Init();
    EXPECT_EQ(Event_manager::endStartGame_event.count(), listeners + 1);
    open_scene([](engine::scene&) {}, "Elsewhere");
    EXPECT_EQ(Event_manager::endStartGame_event.count(), listeners);
}

TEST_F(gdrp_test, the_quit_question_can_be_taken_back_or_ends_the_game) {
    open_menu_services();
    press("GDRP.CloseGame");
    EXPECT_TRUE(shown("close_game_panel"));
    press("GDRP.NoCloseGame");
    EXPECT_FALSE(shown("close_game_panel"));
    EXPECT_TRUE(shown("gdrp_panel"));
    EXPECT_FALSE(rt.quit_requested());

    press("GDRP.CloseGame");
    tap("GDRP.QuitGame");
    run_seconds(0.2);
    EXPECT_TRUE(rt.quit_requested());
}

TEST_F(gdrp_test, the_privacy_link_opens_the_configured_page_and_nothing_else) {
    open_menu_services();
    {
        // Each block has its own log_capture, so a line from an earlier press cannot satisfy or
        // spoil its checks.
        test_support::log_capture log;
        press("GDRP.Private");
        EXPECT_TRUE(log.contains("log", "Open web page https://zelk.example/privacy")) << log.all();
    }
    {
        // The setting changes while the panel is open and the next press must follow it, so the
        // address has to be read at the press.
        rt.settings().set("privacy_policy_url", "file:///etc/passwd", "test");
        test_support::log_capture log;
        press("GDRP.Private");
        EXPECT_FALSE(log.contains("log", "Open web page")) << log.all();
        EXPECT_TRUE(log.contains("warning", "refused")) << log.all();
    }
    {
        rt.settings().set("privacy_policy_url", "", "test");
        test_support::log_capture log;
        press("GDRP.Private");
        EXPECT_FALSE(log.contains("log", "Open web page")) << log.all();
        EXPECT_TRUE(log.contains("log", "privacy_policy_url")) << log.all();
    }
    EXPECT_TRUE(shown("gdrp_panel"));
}

}  // namespace
