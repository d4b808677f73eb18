// The app installs the platform services; the scenes only ask for them. A scene built in a runtime
// without services makes no ad provider of its own.
#include <gtest/gtest.h>

#include "platform/ads/ad_service.h"
#include "platform/desktop/ad_provider.h"
#include "platform/engine/log.h"
#include "scenes/game_scenes.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"

namespace {

// Looks through the root objects of the kept scene only, not their children, and compares whole
// names.
bool kept_has(engine::runtime& rt, const std::string& name) {
    for (auto& root : rt.scenes().kept().roots())
        if (root->name() == name) return true;
    return false;
}

using bare_scenes = test_support::engine_fixture;

TEST_F(bare_scenes, the_menu_and_a_mini_game_build_no_ad_provider_of_their_own) {
    // Capturing starts before the scenes open, so that the "no ad service" message they log is
    // there to be found at the end.
    test_support::log_capture quiet;
    game_scenes::register_all(rt.scenes());
    for (const char* scene : {"Main", "Mini_game_3"}) {
        rt.scenes().open(scene);
        run_frames(2);
        // Without this check a scene that failed to open would pass the two below, as it would
        // have no provider either.
        ASSERT_EQ(rt.scenes().current()->name(), scene);
        EXPECT_EQ(rt.services().get<platform::ads::mediation_service>(), nullptr) << scene;
        EXPECT_FALSE(kept_has(rt, "Ad_provider")) << scene;
    }
    EXPECT_TRUE(quiet.contains("log", "no ad service"));
}

using app_services = test_support::game_boot;

TEST_F(app_services, the_game_runs_with_the_desktop_provider_started_once_by_the_menu) {
    test_support::log_capture logs;
    auto* provider =
        dynamic_cast<platform::desktop_ad_provider*>(rt.services().get<platform::ads::mediation_service>());
    // The cast gives null both when no service is installed and when it is of another type, so
    // this one check covers both.
    ASSERT_NE(provider, nullptr);
    // Installed but not yet started: the flag turns true only after the boot to the menu below.
    EXPECT_FALSE(provider->initialised());
    ASSERT_TRUE(boot_to("Main"));
    EXPECT_TRUE(provider->initialised());
    EXPECT_TRUE(kept_has(rt, "Ad_provider"));
    rt.scenes().open("Main");
    ASSERT_TRUE(run_until_current("Main"));
    // Opening the menu a second time must leave the same object installed, not a replacement.
    EXPECT_EQ(rt.services().get<platform::ads::mediation_service>(), provider);
}

}  // namespace
