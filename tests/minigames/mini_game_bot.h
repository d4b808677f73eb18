#pragma once
// A bot that plays a mini-game of the real game through the script runner, as a scripted player
// would: it boots the game on a prepared profile, opens the game from the menu with the same taps a
// player makes, reads the world with `dump world` and acts with pointer lines.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/script_runner.h"
#include "app/subsystem_commands.h"
#include "core/save.h"
#include "minigames/base_mini_game.h"
#include "platform/engine/log.h"
#include "support/game_boot.h"

namespace minigame_test {

class mini_game_bot : public test_support::game_boot {
  protected:
    app::script_runner runner{rt, [this] { rt.frame(frame_seconds); }, frame_seconds};

    mini_game_bot() {
        app::register_subsystem_commands(runner, rt);
        // A player past the first run, playing with hero 9.
        data.write("Save.json",
                   R"({"new_game": true, "language_n": 0, "name_hero": "Bot", "coint_count": 10,
                       "hero_active_n": 0, "list_hero": [{"id": 9, "booty": 100, "power_lv": 1,
                       "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0, "statistics": [1, 1, 1, 1]}]})");
        engine::log::set_muted(true);
    }
    ~mini_game_bot() override { engine::log::set_muted(false); }

    // Runs a line and fails the test naming it when it fails.
    void line(const std::string& text) { ASSERT_EQ(runner.run_line(text), "") << text; }
    bool try_line(const std::string& text) {
        last_error = runner.run_line(text);
        return last_error.empty();
    }
    std::string last_error;

    // From the menu into game `number`, as a player taps there.
    void open_game(int number) {
        ASSERT_TRUE(boot_to("Main"));
        line("wait 0.5");
        line("tap Panel_Manager.Open_event_panel");
        line("wait 0.5");
        if (number >= 4) {
            line("tap Game_Panel.ClickScroll_1");  // the chooser's second page
            line("wait 1");
        }
        line("tap Game_Panel.Chose_" + std::to_string(number));
        line("wait 0.3");
        line("tap Game_Panel.PlayMiniGame");
        for (int i = 0; i < 20 && !in_game(number); ++i) line("wait 0.25");
        ASSERT_TRUE(in_game(number));
        line("wait 0.1");
        coins_before = Save::save.coint_count;
    }
    bool in_game(int number) {
        auto* s = rt.scenes().current();
        return s && s->name() == "Mini_game_" + std::to_string(number) && session();
    }

    nlohmann::json world() {
        const std::string file = data.file("world.json");
        if (!try_line("dump world " + file)) return {};
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    }

    Base_miniGame* session() {
        auto* s = rt.scenes().current();
        if (!s) return nullptr;
        for (auto& root : s->roots())
            if (auto* found = root->get_component_in_children<Base_miniGame>()) return found;
        return nullptr;
    }
    bool ended() { return session() && session()->ended(); }

    // The payout the session made to the profile at the end: a win pays 75 to 85 coins, a loss twice
    // the score.
    void expect_paid(bool won) {
        Base_miniGame* s = session();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->ended());
        EXPECT_EQ(s->win, won);
        const int paid = Save::save.coint_count - coins_before;
        if (won) {
            EXPECT_GE(paid, 75);
            EXPECT_LE(paid, 85);
        } else {
            EXPECT_EQ(paid, 2 * std::max(1, s->score));
        }
    }

    int coins_before = 0;
};

}  // namespace minigame_test
