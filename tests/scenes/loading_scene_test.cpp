// The loading scene while "Main" is built behind it: its frames keep coming, its bar and text move
// from "10%" through the build to "100%", and "Main" replaces it only once whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/object_finder.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/text.h"
#include "support/game_boot.h"

namespace {

using loading_scene = test_support::game_boot;

TEST_F(loading_scene, the_text_moves_from_10_to_100_percent_while_main_is_built) {
    engine::log::set_muted(true);
    // The smallest slice: one part or one object a frame, so the build spans many routine ticks.
    rt.scenes().background_slices = 1000;
    rt.scenes().background_min_objects = 1;
    rt.scenes().open("Start");
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i) {
        rt.frame(frame_seconds);
        const auto* scene = rt.scenes().current();
        if (scene && scene->name() == "Main") break;
        if (!scene || scene->name() != "Load") continue;
        const auto found = app::find_visible(rt, "load_t");
        ASSERT_NE(found.object, nullptr) << found.error;
        const std::string text = found.object->get_component<engine::ui::text>()->value();
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    engine::log::set_muted(false);
    ASSERT_EQ(rt.scenes().current()->name(), "Main");
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(), "10%");
    EXPECT_EQ(texts.back(), "100%");
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_GT(std::stoi(texts[i]), std::stoi(texts[i - 1])) << texts[i - 1] << " then " << texts[i];
}

}  // namespace
