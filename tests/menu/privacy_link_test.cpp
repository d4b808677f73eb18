// The privacy-policy link on the desktop: the real launcher path, with a stand-in xdg-open on PATH
// that records what it was handed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu/menu_panel.h"
#include "menu_fixture.h"
#include "platform/engine/runtime.h"
#include "platform/engine/web_page.h"
#include "support/stand_in_browser.h"

namespace {

// The stand-in launcher beside the menu's runtime.
struct desktop_browser : menu_test::menu_fixture {
    test_support::stand_in_browser browser;
    std::string handed() const { return browser.handed(); }
};

TEST_F(desktop_browser, the_privacy_entry_hands_the_address_to_the_browser_as_one_argument) {
    const std::string url = "https://zelk.example/privacy?lang=en&x=$(touch%20/tmp/zelk_pwned);a=`id`";
    rt.settings().define("privacy_policy_url", url);
    open_scene([](engine::scene& s) { s.create("menu_panel").add_component<Menu_panel>(); });
    get("menu_panel").get_component<Menu_panel>()->Rules();
    EXPECT_EQ(handed(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists("/tmp/zelk_pwned"));
}

TEST_F(desktop_browser, a_refused_address_starts_nothing) {
    EXPECT_FALSE(engine::open_web_page("--version"));
    EXPECT_FALSE(engine::open_web_page("file:///etc/passwd"));
    // Refused before anything is started: a launch that began would be on its way by now.
    EXPECT_TRUE(engine::open_web_page("https://zelk.example/after"));
    EXPECT_EQ(handed(), "https://zelk.example/after\n");
}

}  // namespace
