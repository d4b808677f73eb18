// A boot decodes what it shows and nothing else, each picture once however many images show it (the
// language panel's five buttons share one), headless as in a window; opening "Main" again decodes
// nothing. What was shown is read from the tree dump of every frame, the player's view.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/tree_dump.h"
#include "data/resources_load.h"
#include "platform/engine/log.h"
#include "platform/sdl/media_decoders.h"
#include "scenes/game_scenes.h"
#include "support/game_boot.h"

namespace {

struct picture_decodes : test_support::game_boot {
    std::mutex mutex;                       // the workers decode too
    std::map<std::string, int> decodes_of;  // by resource path
    std::set<std::string> shown;

    // As in a fresh process: pictures an earlier test here looked up are not this boot's to reuse, and
    // this test's counting decoder is not the next test's.
    static void forget_lookups() {
        Resources_load::icon_hero_sprite = {};
        Resources_load::icon_box_sprite = {};
        Resources_load::background = {};
    }
    void SetUp() override {
        engine::log::set_muted(true);
        forget_lookups();
        auto codec = platform::picture_codec();
        codec.decode = [this](const std::string& file, int w, int h, std::string& error) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                const std::string root = rt.resources().root() + "/";
                ++decodes_of[file.substr(root.size(), file.size() - root.size() - 4)];
            }
            return platform::decode_picture_pixels(file, w, h, error);
        };
        rt.resources().set_picture_codec(codec);
    }
    void TearDown() override {
        rt.resources().finish_decoding();
        forget_lookups();
        engine::log::set_muted(false);
    }

    static void pictures_in(const nlohmann::ordered_json& node, std::set<std::string>& out) {
        if (node.contains("picture") && node["picture"].is_string())
            out.insert(node["picture"].get<std::string>());
        if (node.contains("children"))
            for (const auto& child : node["children"]) pictures_in(child, out);
    }
    // Frames until `scene` is current and has run a frame, noting what each frame shows.
    bool run_watching(const std::string& scene) {
        for (int i = 0; i < 600; ++i) {
            rt.frame(frame_seconds);
            const auto tree = app::visible_tree(rt);
            for (const auto& root : tree["objects"]) pictures_in(root, shown);
            const auto* current = rt.scenes().current();
            if (current && current->name() == scene && i > 0 && current->name() == last_scene) return true;
            last_scene = current ? current->name() : "";
        }
        return false;
    }
    std::size_t decodes() {
        rt.resources().finish_decoding();
        std::lock_guard<std::mutex> lock(mutex);
        std::size_t n = 0;
        for (const auto& [path, times] : decodes_of) n += static_cast<std::size_t>(times);
        return n;
    }
    std::string last_scene;
};

TEST_F(picture_decodes, a_boot_decodes_exactly_the_pictures_it_shows_once_each_and_a_second_main_none) {
    rt.scenes().open(game_scenes::first_scene);
    ASSERT_TRUE(run_watching("Main"));
    const std::size_t after_boot = decodes();
    std::set<std::string> decoded;
    for (const auto& [path, times] : decodes_of) {
        EXPECT_EQ(times, 1) << path;
        decoded.insert(path);
    }
    EXPECT_EQ(decoded, shown);
    // The first run's menu was really drawn from pictures: its language panel and one of the
    // loading scene's backdrops.
    EXPECT_EQ(decoded.count("UI/Language_button"), 1u);
    std::size_t backdrops = 0;
    for (const std::string& path : game_scenes::loading_backdrops) backdrops += decoded.count(path);
    EXPECT_EQ(backdrops, 1u);
    EXPECT_EQ(rt.resources().pictures_decoded(), after_boot);

    rt.scenes().open("Main");
    ASSERT_TRUE(run_watching("Main"));
    EXPECT_EQ(decodes(), after_boot);
}

}  // namespace
