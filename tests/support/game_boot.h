#pragma once
// A runtime set up as the game sets itself up (settings, a fresh data dir, the built assets, the real
// decoders, the platform services, every scene), for tests that boot the real scenes in-process. The profile
// and the flags the boot changes are put back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "app/options.h"
#include "core/save.h"
#include "core/temp_dir.h"
#include "platform/engine/runtime.h"

namespace test_support {

class game_boot : public ::testing::Test {
  protected:
    temp_dir data;
    engine::runtime rt;

    game_boot();
    ~game_boot() override;

    // Steps frames from the first scene until `scene` is current and has run a frame; false if it
    // never came.
    bool boot_to(const std::string& scene, int max_frames = 600);
    // Steps frames until `scene` is current again (after it was opened by the test).
    bool run_until_current(const std::string& scene, int max_frames = 600);
    static constexpr float frame_seconds = 1.0f / 60.0f;

  private:
    Save_json saved_profile_;
    bool saved_start_game_;
};

}  // namespace test_support
