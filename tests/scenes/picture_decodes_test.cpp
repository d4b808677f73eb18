// Pictures are decoded once per run: a boot decodes each distinct picture once, however many images
// show it (the keyboard alone has hundreds of keys), and opening "Main" again decodes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/sdl/media_decoders.h"
#include "support/game_boot.h"

namespace {

struct picture_decodes : test_support::game_boot {
    std::vector<std::string> decoded_files;
    std::size_t decoded_before = 0;  // by the services installed with the runtime, before this decoder
    void SetUp() override {
        engine::log::set_muted(true);
        decoded_before = rt.resources().pictures_decoded();
        rt.resources().set_picture_decoder([this](const std::string& file) {
            decoded_files.push_back(file);
            return platform::decode_picture(file);
        });
    }
    void TearDown() override { engine::log::set_muted(false); }
    std::map<std::string, int> times_each() const {
        std::map<std::string, int> times;
        for (const std::string& f : decoded_files) ++times[f];
        return times;
    }
};

TEST_F(picture_decodes, a_boot_decodes_each_distinct_picture_once_and_a_second_main_none) {
    ASSERT_TRUE(boot_to("Main"));
    const auto times = times_each();
    for (const auto& [file, n] : times) EXPECT_EQ(n, 1) << file;
    EXPECT_EQ(rt.resources().pictures_decoded() - decoded_before, times.size());
    // The keyboard's keys were really built from pictures, not skipped.
    EXPECT_EQ(times.count(rt.resources().root() + "/UI/Key.png"), 1u);

    const std::size_t after_boot = rt.resources().pictures_decoded();
    rt.scenes().open("Main");
    ASSERT_TRUE(run_until_current("Main"));
    EXPECT_EQ(rt.scenes().current()->name(), "Main");
    EXPECT_EQ(rt.resources().pictures_decoded(), after_boot);
}

}  // namespace
