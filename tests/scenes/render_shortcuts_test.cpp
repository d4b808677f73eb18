// The software renderer's shortcuts (opaque pictures copied without blending, nothing drawn under a
// full-canvas opaque cover) must leave every pixel of the busy screens as when all is drawn and blended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/offscreen_frame.h"
#include "menu/panel_manager.h"
#include "platform/engine/log.h"
#include "rewards/add_reward.h"
#include "support/game_boot.h"

namespace {

struct render_shortcuts : test_support::game_boot {
    test_support::offscreen_frame frame{540, 960};

    void SetUp() override { engine::log::set_muted(true); }
    void TearDown() override { engine::log::set_muted(false); }

    template <typename T>
    T* find_component() {
        T* found = nullptr;
        std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
            if (auto* c = o.get_component<T>()) found = c;
            for (const auto& ch : o.children())
                if (!found) walk(*ch);
        };
        for (engine::game_object* r : rt.open_roots())
            if (!found) walk(*r);
        return found;
    }

    static std::vector<Uint32> pixels(const SDL_Surface& s) {
        std::vector<Uint32> out;
        for (int y = 0; y < s.h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
            out.insert(out.end(), row, row + s.w);
        }
        return out;
    }

    // Runs `frames` frames, drawing each (so what stays put is kept scaled ahead, as on a live
    // screen), then draws the last one with the shortcuts and without, and compares.
    void expect_same_pixels(const std::string& screen, int frames) {
        auto* drawing = frame.backend().renderer();
        for (int i = 0; i < frames; ++i) {
            rt.frame(frame_seconds);
            ASSERT_NE(frame.draw(rt), nullptr);
            drawing = frame.backend().renderer();
        }
        drawing->set_shortcuts(true);
        const std::vector<Uint32> fast = pixels(*frame.draw(rt));
        drawing->set_shortcuts(false);
        const std::vector<Uint32> plain = pixels(*frame.draw(rt));
        drawing->set_shortcuts(true);
        ASSERT_EQ(fast.size(), plain.size());
        std::size_t differ = 0;
        int most = 0;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            int d = 0;
            for (int shift : {0, 8, 16})
                d = std::max(d, std::abs(static_cast<int>((fast[i] >> shift) & 0xFF) -
                                         static_cast<int>((plain[i] >> shift) & 0xFF)));
            differ += d != 0;
            most = std::max(most, d);
        }
        EXPECT_EQ(differ, 0u) << screen << ": largest channel difference " << most;
    }
};

TEST_F(render_shortcuts, leave_the_menu_the_hero_list_and_a_bursting_chest_as_they_were) {
    ASSERT_TRUE(boot_to("Main"));
    expect_same_pixels("first-run menu", 4);
    auto* manager = find_component<Panel_Manager>();
    auto* reward = find_component<Add_reward>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(reward, nullptr);
    manager->Open_hero_panel();
    expect_same_pixels("hero list", 30);
    manager->Open_main_panel();
    expect_same_pixels("main panel", 30);
    reward->Add_Reward(Type_Reward::chest, 0);
    expect_same_pixels("closed chest", 32);
    reward->Show_open_chest();
    expect_same_pixels("chest bursting", 6);
}

}  // namespace
