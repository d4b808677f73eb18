// The privacy-policy link on the desktop: the real launcher path, with a stand-in xdg-open on PATH
// that records what it was handed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "menu/menu_panel.h"
#include "menu_fixture.h"
#include "platform/desktop/web_browser.h"
#include "platform/engine/runtime.h"
#include "platform/engine/web_page.h"

namespace {

namespace fs = std::filesystem;

struct desktop_browser : menu_test::menu_fixture {
    fs::path dir;
    std::string old_path;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("zelk_browser_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Each argument on its own line, so a split or a shell would show.
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
               << (dir / "args.part").string() << "\"\nmv \"" << (dir / "args.part").string() << "\" \""
               << (dir / "args").string() << "\"\n";
        script.close();
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir.string() + ":" + old_path).c_str(), 1);
        platform::install_desktop_web_page();
    }
    void TearDown() override {
        engine::set_web_page_opener(nullptr);
        ::setenv("PATH", old_path.c_str(), 1);
        fs::remove_all(dir);
    }
    // The launcher runs on its own; give it a moment to write what it got.
    std::string handed() const {
        for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::ifstream in(dir / "args");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(desktop_browser, the_privacy_entry_hands_the_address_to_the_browser_as_one_argument) {
    const std::string url = "https://zelk.example/privacy?lang=en&x=$(touch%20/tmp/zelk_pwned);a=`id`";
    rt.settings().define("privacy_policy_url", url);
    open_scene([](engine::scene& s) { s.create("menu_panel").add_component<Menu_panel>(); });
    get("menu_panel").get_component<Menu_panel>()->Rules();
    EXPECT_EQ(handed(), url + "\n");
    EXPECT_FALSE(fs::exists("/tmp/zelk_pwned"));
}

TEST_F(desktop_browser, a_refused_address_starts_nothing) {
    EXPECT_FALSE(engine::open_web_page("--version"));
    EXPECT_FALSE(engine::open_web_page("file:///etc/passwd"));
    // Refused before anything is started: a launch that began would be on its way by now.
    EXPECT_TRUE(engine::open_web_page("https://zelk.example/after"));
    EXPECT_EQ(handed(), "https://zelk.example/after\n");
}

}  // namespace
