// Every mini-game scene carries its ad components, so the session's banners and doubled reward work.
#include <gtest/gtest.h>

#include "app/object_finder.h"
#include "menu/localization_table.h"
#include "scenes/game_scenes.h"
#include "support/engine_fixture.h"

namespace {

using mini_game_scene = test_support::engine_fixture;

// Opens Mini_game_0 to Mini_game_7 for two frames each and expects exactly one object of each of
// the three ad names, so a missing and a doubled one both fail; at the end the log must hold no
// exception from any of the scenes.
TEST_F(mini_game_scene, each_carries_banners_and_the_rewarded_ad) {
    test_support::log_capture quiet;
    if (const char* assets = std::getenv("ZELK_ASSET_DIR")) rt.resources().set_root(assets);
    localization_table::Read();
    game_scenes::register_all(rt.scenes());
    for (int n = 0; n < 8; ++n) {
        rt.scenes().open("Mini_game_" + std::to_string(n));
        run_frames(2);
        for (const char* name : {"ADS_BannerGame", "ADS_BannerGameResult", "ADS_Reward"})
            EXPECT_EQ(app::find_objects(rt, name).size(), 1u) << name << " in Mini_game_" << n;
    }
    EXPECT_FALSE(quiet.contains("exception", ""));
}

}  // namespace
