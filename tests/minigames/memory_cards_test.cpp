// Memory cards: ten different heroes dealt in pairs, the timeline of a right and a wrong pair, a
// third card refused while two are open, the hand that points and comes back, the floating text of
// a wrong pair; and a bot with a memory that plays the real game from the menu to a win.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/event_manager.h"
#include "mini_game_bot.h"
#include "minigames/game_8.h"
#include "raised_values.h"
#include "scene_fixture.h"
#include "scenes/mini_game_builders.h"
#include "scenes/scene_kit.h"

namespace {

struct memory_cards : minigame_test::scene_fixture {
    Game_8* game = nullptr;
    minigame_test::raised_values<int> scored{Event_manager::add_score_event};
    minigame_test::raised_values<int> sounds{Event_manager::sound_event};
    minigame_test::raised_values<engine::vec3> floated{Event_manager::move_add_score_event};

    void SetUp() override {
        open_scene([](engine::scene& s) { game_scenes::build_memory_cards(s, scene_kit::canvas(s)); });
        run_frames(1);
        game = get("Game_8").get_component<Game_8>();
    }
    // Two cards with the same hero, and one with another.
    std::pair<int, int> a_pair() const {
        for (int i = 0; i < Game_8::card_count; ++i)
            for (int j = i + 1; j < Game_8::card_count; ++j)
                if (game->cadrID[std::size_t(i)] == game->cadrID[std::size_t(j)]) return {i, j};
        return {-1, -1};
    }
    bool playable(int n) {
        return get("Game_8.ClickCard_" + std::to_string(n)).get_component<engine::ui::button>()->interactable;
    }
};

TEST_F(memory_cards, every_game_deals_ten_different_heroes_in_pairs) {
    for (int deal = 0; deal < 50; ++deal) {
        game->Start_Game();
        std::map<int, int> times;
        for (int id : game->cadrID) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, 104);
            ++times[id];
        }
        EXPECT_EQ(times.size(), 10u);
        for (const auto& [id, n] : times) EXPECT_EQ(n, 2) << "hero " << id;
    }
}

TEST_F(memory_cards, a_right_pair_stays_open_and_a_wrong_one_turns_back_on_its_timeline) {
    const auto [a, b] = a_pair();
    ASSERT_GE(a, 0);
    tap("Game_8.ClickCard_" + std::to_string(a));
    EXPECT_TRUE(game->block);
    run_seconds(0.5);
    EXPECT_FALSE(game->block);
    tap("Game_8.ClickCard_" + std::to_string(b));
    run_seconds(0.45);
    EXPECT_TRUE(scored.values.empty());
    run_seconds(0.1);  // compared at 0.5 s: playable again at once
    EXPECT_EQ(scored.values, std::vector<int>{5});
    EXPECT_FALSE(game->block);
    EXPECT_FALSE(playable(a));
    EXPECT_FALSE(playable(b));  // both stay open

    int c = 0;
    while (c == a || c == b) ++c;
    int d = -1;
    for (int i = 0; i < Game_8::card_count; ++i)
        if (i != a && i != b && i != c && game->cadrID[std::size_t(i)] != game->cadrID[std::size_t(c)]) d = i;
    ASSERT_GE(d, 0);
    tap("Game_8.ClickCard_" + std::to_string(c));
    run_seconds(0.5);
    floated.values.clear();
    sounds.values.clear();
    tap("Game_8.ClickCard_" + std::to_string(d));  // time 0
    EXPECT_EQ(sounds.values, std::vector<int>{17});
    run_seconds(0.55);  // compared: no points, yet the text floats at the second card
    EXPECT_EQ(scored.values.size(), 1u);
    EXPECT_EQ(floated.values.size(), 1u);
    EXPECT_EQ(sounds.values.back(), 14);
    EXPECT_EQ(get("Game_8.ClickCard_" + std::to_string(d)).get_component<engine::animator>()->current(),
              "Open");
    run_seconds(0.5);  // 1.05 s: closing, still not playable
    EXPECT_EQ(get("Game_8.ClickCard_" + std::to_string(d)).get_component<engine::animator>()->current(),
              "Close");
    EXPECT_TRUE(game->block);
    EXPECT_FALSE(playable(c));
    run_seconds(0.5);  // 1.55 s: playable again
    EXPECT_FALSE(game->block);
    EXPECT_TRUE(playable(c));
    EXPECT_TRUE(playable(d));
}

TEST_F(memory_cards, a_third_card_waits_and_the_hand_points_then_comes_back) {
    engine::game_object& left = get("handLeft");
    engine::game_object& right = get("handRight");
    const engine::vec2 left_rest = left.layout.position, right_rest = right.layout.position;
    tap("Game_8.ClickCard_2");
    EXPECT_NE(left.layout.position.x, left_rest.x);  // card 2 is on the left half
    EXPECT_EQ(right.layout.position.x, right_rest.x);
    run_seconds(0.25);
    EXPECT_EQ(left.layout.position.x, left_rest.x);
    run_seconds(0.3);
    tap("Game_8.ClickCard_12");
    EXPECT_NE(right.layout.position.x, right_rest.x);
    game->ClickCard(15);  // two are open: nothing
    EXPECT_TRUE(playable(15));
    EXPECT_EQ(game->openCardId2, 12);
}

struct memory_cards_bot : minigame_test::mini_game_bot {
    // The portrait on card n, read off the screen while it is face up.
    std::string face_of(int n) {
        const std::string file = data.file("tree.json");
        line("dump tree " + file);
        std::ifstream in(file);
        const auto tree = nlohmann::json::parse(in, nullptr, false);
        const std::string card = "Game_8.ClickCard_" + std::to_string(n);
        std::string found;
        std::function<void(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& node, bool inside) {
            const bool here = inside || node.value("name", "") == card;
            if (inside && node.value("name", "") == "hero") found = node.value("picture", "");
            if (node.contains("children"))
                for (const auto& ch : node["children"]) walk(ch, here);
        };
        for (const auto& root : tree["objects"]) walk(root, false);
        return found;
    }
};

// Turns unknown cards two by two, remembering every face it saw, and takes a pair it knows.
TEST_F(memory_cards_bot, plays_from_the_menu_to_a_win) {
    open_game(7);
    std::map<int, std::string> seen;
    std::set<int> done;
    auto turn = [&](int n) {
        line("tap Game_8.ClickCard_" + std::to_string(n));
        seen[n] = face_of(n);
        line("wait 0.55");
    };
    auto known_partner = [&](int n) {
        for (const auto& [k, face] : seen)
            if (k != n && !done.count(k) && face == seen[n]) return k;
        return -1;
    };
    while (!ended() && done.size() < 20) {
        int first = -1;
        for (const auto& [k, face] : seen)
            if (!done.count(k) && known_partner(k) >= 0) first = k;
        if (first < 0)
            for (int n = 0; n < 20 && first < 0; ++n)
                if (!seen.count(n)) first = n;
        ASSERT_GE(first, 0);
        turn(first);
        int second = known_partner(first);
        if (second < 0)
            for (int n = 0; n < 20 && second < 0; ++n)
                if (!seen.count(n)) second = n;
        ASSERT_GE(second, 0);
        turn(second);
        if (seen[first] == seen[second]) {
            done.insert(first);
            done.insert(second);
        } else {
            line("wait 1");  // they turn back
        }
    }
    line("wait 0.2");
    expect_paid(true);
    EXPECT_EQ(session()->score, 50);
}

TEST_F(memory_cards_bot, turns_nothing_and_loses_when_the_clock_runs_out) {
    open_game(7);
    line("wait 61");
    expect_paid(false);
}

}  // namespace
