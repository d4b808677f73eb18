// The layout files of balloons, crossbow, planet defence and memory cards: the shipped ones read with
// the game's values; a table of bad files (a piece missing, a damaged file, pools of 0 or far too many,
// places off the field) is refused saying what is wrong; and each scene, with its file missing or a
// picture it shows missing, is refused as it starts and goes back to the menu, nothing played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/event_manager.h"
#include "core/temp_dir.h"
#include "minigames/balloons_layout.h"
#include "minigames/cards_layout.h"
#include "minigames/crossbow_layout.h"
#include "minigames/planet_layout.h"
#include "scene_fixture.h"
#include "scenes/mini_game_builders.h"
#include "scenes/scene_kit.h"

namespace {

using json = nlohmann::json;

// The folder comes from ZELK_ASSET_DIR, or is "assets" under the working directory when that is
// unset. A file that cannot be opened gives an empty string and no error here, so the callers find
// out when they parse the text.
std::string shipped_text(const std::string& scene_name) {
    const char* assets = std::getenv("ZELK_ASSET_DIR");
    std::ifstream in(std::string(assets ? assets : "assets") + "/levels/" + scene_name + ".json");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A reader of any of the four, answering only the problem (empty when the file is taken).
using problem_of = std::function<std::string(const std::string&)>;
// Layout is deduced from the reader's return type, so four readers with four different result
// types all end up as the same problem_of and can share one table.
template <class Layout>
problem_of problem_with(layout_load<Layout> (*read)(std::string_view)) {
    // The lambda copies only a function pointer, so the returned object has no lifetime to watch.
    return [read](const std::string& text) {
        const layout_load<Layout> loaded = read(text);
        // A layout that is present counts as taken, whatever the problem says. A refusal without a
        // text is turned into a visible placeholder, because an empty string here means the file
        // was accepted.
        return loaded.layout            ? std::string()
               : loaded.problem.empty() ? std::string("(no problem told)")
                                        : loaded.problem;
    };
}

// Ties a reader to the file it reads: the scene is the file's name under levels, without its
// extension, as shipped_text expects it.
struct game_file {
    const char* scene;
    problem_of problem;
};
// These live at namespace scope because the table of bad files keeps references to them and the
// damaged-file loop takes their addresses.
const game_file balloons{"Mini_game_0", problem_with(read_balloons_layout)};
const game_file crossbow{"Mini_game_3", problem_with(read_crossbow_layout)};
const game_file planet{"Mini_game_4", problem_with(read_planet_layout)};
const game_file cards{"Mini_game_7", problem_with(read_cards_layout)};

// ASSERT_TRUE guards each layout before it is dereferenced, and prints the reader's problem when
// the shipped file is refused.
TEST(layout_files, the_shipped_layouts_hold_the_games_values) {
    const auto b = read_balloons_layout(shipped_text("Mini_game_0"));
    ASSERT_TRUE(b.layout) << b.problem;
    EXPECT_EQ(b.layout->view, 8);
    // Both flags are compared for each index, so a gift or bomb in the wrong place fails as well
    // as one that is absent. Balloon 5 must be a bomb and not a gift, and balloon 4 neither.
    for (int i = 0; i < Game_1::balls; ++i) {
        const balloon_place& p = b.layout->balloons[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.gift, i == 3 || i == 8 || i == 12) << i;
        EXPECT_EQ(p.bomb, i == 5 || i == 10) << i;
    }
    const auto c = read_crossbow_layout(shipped_text("Mini_game_3"));
    ASSERT_TRUE(c.layout) << c.problem;
    EXPECT_EQ(c.layout->arrows, 6);
    EXPECT_EQ(c.layout->gift_pool, 8);
    EXPECT_EQ(c.layout->bomb_pool, 8);
    // The size is asserted, not just expected, because gifts[2] is indexed right after it.
    ASSERT_EQ(c.layout->gifts.size(), 3u);
    EXPECT_EQ(c.layout->gifts[2].score, 5);
    EXPECT_EQ(c.layout->bomb.score, -5);
    const auto p = read_planet_layout(shipped_text("Mini_game_4"));
    ASSERT_TRUE(p.layout) << p.problem;
    EXPECT_EQ(p.layout->bullets, 6);
    // The gift lists hold meteorite indexes counted from 0. Launchers 1 and 3 carry {2}, the third
    // of their four meteorites, and the other launchers must have an empty list.
    for (std::size_t k = 0; k < p.layout->launchers.size(); ++k) {
        EXPECT_EQ(p.layout->launchers[k].meteorites, 4) << k;
        EXPECT_EQ(p.layout->launchers[k].gifts,
                  (k == 1 || k == 3 ? std::vector<int>{2} : std::vector<int>{}));
    }
    EXPECT_EQ(p.layout->special.meteorites, 2);
    const auto k = read_cards_layout(shipped_text("Mini_game_7"));
    ASSERT_TRUE(k.layout) << k.problem;
    // Cards 0 to 9 fill the left two columns row by row, 10 to 19 the right two.
    EXPECT_EQ(k.layout->centre(0).x, k.layout->centre(2).x);
    // Each half is two cards wide, so cards 0 and 2 share the first column on rows 0 and 1. Card 1
    // is in the second column and card 10 starts the third. Cards 9 and 19 both close the fifth
    // row, one in each half.
    EXPECT_LT(k.layout->centre(1).x, k.layout->centre(10).x);
    EXPECT_EQ(k.layout->centre(9).y, k.layout->centre(19).y);
    // The top of the grid is 235 and a card is 280 high, so the first row's centre is half a card
    // further down, at 375.
    EXPECT_EQ(k.layout->centre(0).y, 235 + 140);
}

TEST(layout_files, bad_files_are_refused_saying_what_is_wrong) {
    // One way to break a shipped file: spoil edits the parsed JSON in place, and problem is the
    // whole text the reader must answer, not a part of it.
    struct bad {
        const game_file& game;
        std::function<void(json&)> spoil;
        const char* problem;
    };
    // Each row leaves the rest of the shipped file good, so the expected text can only come from
    // the piece it changes. For nested values the text starts with the owner, such as "launcher
    // 0:" or "bomb:", which checks that the reader names the right element.
    const bad cases[] = {
        // A piece missing.
        {balloons, [](json& j) { j.erase("balloons"); }, "\"balloons\" is missing"},
        {balloons, [](json& j) { j["balloons"].erase(14); }, "\"balloons\" is not a list of 15"},
        {crossbow, [](json& j) { j["bomb"].erase("picture"); }, "bomb: \"picture\" is missing"},
        {crossbow, [](json& j) { j["gifts"] = json::array(); }, "\"gifts\" is not a list of 1 to 8"},
        {planet, [](json& j) { j["launchers"].erase(4); }, "\"launchers\" is not a list of 5"},
        {planet, [](json& j) { j.erase("special"); }, "\"special\" is missing"},
        {cards, [](json& j) { j.erase("tables"); }, "\"tables\" is missing"},
        // A value of the wrong kind.
        {balloons, [](json& j) { j["balloons"][3]["gift"] = "yes"; },
         "balloon 3: \"gift\" is not true or false"},
        {crossbow, [](json& j) { j["crossbow"] = "below"; }, "\"crossbow\" is not [x, y]"},
        {planet, [](json& j) { j["view"] = nullptr; }, "\"view\" is not a number from 2 to 50"},
        // Pools of size 0, and absurdly large.
        {crossbow, [](json& j) { j["arrows"] = 0; }, "\"arrows\" is not a whole number from 1 to 64"},
        {crossbow, [](json& j) { j["gift_pool"] = 100000; },
         "\"gift_pool\" is not a whole number from 1 to 64"},
        {crossbow, [](json& j) { j["bomb_pool"] = 2.5; }, "\"bomb_pool\" is not a whole number from 1 to 64"},
        {planet, [](json& j) { j["bullets"] = 0; }, "\"bullets\" is not a whole number from 1 to 64"},
        {planet, [](json& j) { j["launchers"][0]["meteorites"] = 0; },
         "launcher 0: \"meteorites\" is not a whole number from 1 to 64"},
        {planet, [](json& j) { j["special"]["meteorites"] = 1e9; },
         "special: \"meteorites\" is not a whole number from 1 to 64"},
        {cards, [](json& j) { j["columns"] = 0; }, "\"columns\" is not a whole number from 2 to 20"},
        {cards, [](json& j) { j["rows"] = 4; },
         "the grid of 4 columns and 4 rows does not hold the 20 cards in two halves"},
        {cards,
         [](json& j) {
             // 5 x 4 gives exactly 20 cells, so the count alone would pass; it is refused because
             // five columns do not split into two equal halves. The 4 x 4 case before it fails on
             // the count, with 16 cells.
             j["columns"] = 5;
             j["rows"] = 4;
         },
         "the grid of 5 columns and 4 rows does not hold the 20 cards in two halves"},
        // Places off the field.
        {balloons, [](json& j) { j["balloons"][7]["x"] = 4.4; },
         "balloon 7: \"x\" 4.4 is off the field (-3.75 to 3.75)"},
        {balloons, [](json& j) { j["launch_y"] = 0; }, "\"launch_y\" 0 is off the field (-12 to -8)"},
        {balloons, [](json& j) { j["top_y"] = 40; }, "\"top_y\" 40 is off the field (8 to 12)"},
        {crossbow,
         [](json& j) {
             // Braces around plain numbers build a JSON array, so this writes [0, 7], the same
             // form the file uses for a place.
             j["target"]["at"] = {0, 7};
         },
         "target: \"at\" [0, 7] is off the field"},
        {crossbow,
         [](json& j) {
             j["crossbow"] = {3.5, -5.6};
         },
         "\"crossbow\" [3.5, -5.6] is off the field"},
        {crossbow, [](json& j) { j["target"]["rim"] = 3; },
         "target: \"rim\" is not a number from 1.5 to 2.3"},
        {planet,
         [](json& j) {
             j["launchers"][2]["at"] = {0, 30};
         },
         "launcher 2: \"at\" [0, 30] is off the field"},
        {planet,
         [](json& j) {
             j["planet"] = {0, -7.5};
         },
         "\"planet\" [0, -7.5] is off the field"},
        {planet, [](json& j) { j["edges"]["left"] = -2; },
         "edges: \"left\" -2 is off the field (-12.5 to -4.5)"},
        {planet, [](json& j) { j["launchers"][1]["gifts"] = {4}; },
         "launcher 1: gift 0 is not one of its meteorites (0 to 3)"},
        {cards,
         [](json& j) {
             // The shipped grid is 912 wide. Cards of 260 make each of the four columns 60 wider,
             // which gives 912 + 240 = 1152, while the height stays 1496.
             j["card_size"] = {260, 280};
         },
         "the grid, 1152 x 1496 from 235, is off the field below the score bar"},
        {cards, [](json& j) { j["top"] = 100; },
         "the grid, 912 x 1496 from 100, is off the field below the score bar"},
        {cards,
         [](json& j) {
             // Tiny cards make a smaller grid, so the limits of the field would not catch them;
             // the size has a lower bound of its own.
             j["card_size"] = {10, 10};
         },
         "\"card_size\" is not at least 40 each way"},
        // A score of the wrong sign.
        {crossbow, [](json& j) { j["gifts"][0]["score"] = 0; },
         "gift 0: \"score\" is not a whole number from 1 to 100"},
        {crossbow, [](json& j) { j["bomb"]["score"] = 5; },
         "bomb: \"score\" is not a whole number from -100 to -1"},
    };
    for (const bad& c : cases) {
        // Parsed afresh for every case, so one case's damage never reaches the next.
        json j = json::parse(shipped_text(c.game.scene));
        // The undamaged file goes through the same parse and dump first and must be accepted.
        // Without this, a refusal below could come from the shipped file or from the rewriting,
        // not from the spoiled value.
        ASSERT_EQ(c.game.problem(j.dump()), "") << c.game.scene;
        c.spoil(j);
        EXPECT_EQ(c.game.problem(j.dump()), std::string(c.problem)) << c.game.scene << " " << j.dump();
    }
    // A damaged file: cut short, or not an object at all.
    for (const game_file* g : {&balloons, &crossbow, &planet, &cards}) {
        // Half of the text leaves the outer brace open, so it does not parse. "[1, 2]" parses well
        // but is a list, and both must get the same answer.
        const std::string text = shipped_text(g->scene);
        EXPECT_EQ(g->problem(text.substr(0, text.size() / 2)), "it is not a JSON object") << g->scene;
        EXPECT_EQ(g->problem("[1, 2]"), "it is not a JSON object") << g->scene;
    }
}

// The folder belongs to the fixture and is reused by all the cases, so the test empties it before
// each one.
struct refused_game : minigame_test::scene_fixture {
    test_support::temp_dir assets;
};

TEST_F(refused_game, a_missing_file_or_picture_is_refused_at_the_start_and_back_to_the_menu) {
    // missing is a path relative to the asset root, with its extension, because it is compared
    // with the paths found while copying. problem is only the end of the logged error; the scene's
    // name and the fixed words are added at the check.
    struct game_case {
        int n;
        game_scenes::mini_game_builder build;
        const char* missing;  // the file left out of a copy of the assets
        const char* problem;
        bool torn = false;  // the file cut short instead: its header reads, its pixels do not decode
    };
    const game_case cases[] = {
        {0, game_scenes::build_balloons, "levels/Mini_game_0.json", "levels/Mini_game_0.json is missing"},
        {3, game_scenes::build_crossbow, "MiniGame/Gift_blue.png",
         "the picture MiniGame/Gift_blue is missing"},
        {4, game_scenes::build_planet_defence, "MiniGame/Meteorite_gift.png",
         "the picture MiniGame/Meteorite_gift is missing"},
        {7, game_scenes::build_memory_cards, "Hero/Hero_57.png", "the picture Hero/Hero_57 is missing"},
        {7, game_scenes::build_memory_cards, "levels/Mini_game_7.json", "levels/Mini_game_7.json is missing"},
        {3, game_scenes::build_crossbow, "MiniGame/Bomb.png", "the picture MiniGame/Bomb does not decode", true},
    };
    const std::filesystem::path real =
        std::getenv("ZELK_ASSET_DIR") ? std::getenv("ZELK_ASSET_DIR") : "assets";
    for (const game_case& c : cases) {
        SCOPED_TRACE(c.problem);
        // The real assets, linked file by file, but the one left out.
        std::filesystem::remove_all(assets.path());
        // The walk gives a directory before what is in it, so the matching directory in the copy
        // exists by the time its files are linked.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(real)) {
            const auto inside = std::filesystem::relative(entry.path(), real);
            const auto to = std::filesystem::path(assets.path()) / inside;
            if (entry.is_directory())
                std::filesystem::create_directories(to);
            else if (inside != c.missing)
                std::filesystem::create_symlink(entry.path(), to);
            else if (c.torn)
                std::filesystem::copy_file(entry.path(), to);
        }
        if (c.torn) {
            const auto torn = std::filesystem::path(assets.path()) / c.missing;
            std::filesystem::resize_file(torn, std::filesystem::file_size(torn) / 2);
        }
        // The resources are pointed at the copy before the scene opens, so that its build meets
        // the gap.
        rt.resources().set_root(assets.path());
        platform::install_media_decoders(rt.resources());
        // The log capture and both counters are made before the scene opens, because the refusal
        // happens during the start. They are made anew for each case, so an earlier case's message
        // or count cannot satisfy this one.
        test_support::log_capture log;
        Save::save.coint_count = 10;
        menu_test::raise_counter<std::string> leaving(Event_manager::load_scene_event);
        menu_test::raise_counter<> started(Event_manager::start_game_event);
        const std::string name = "Mini_game_" + std::to_string(c.n);
        // The scene's name includes the missing file, which keeps apart the cases that share a
        // game, such as the two for game 7. The error is still expected under the plain name,
        // Mini_game_7.
        open_scene([&c](engine::scene& s) { c.build(s, scene_kit::canvas(s)); }, name + "_" + c.missing);
        EXPECT_TRUE(log.contains("error", name + ": the game cannot be played: " + c.problem)) << log.all();
        ASSERT_TRUE(find("refused_t"));
        EXPECT_TRUE(shown("refused_t"));
        // The notice stands in place of the game: no session object may exist, so there is nothing
        // that could run or pay out.
        EXPECT_EQ(find("Base_miniGame"), nullptr);
        run_seconds(1.6);
        // Exactly one request to leave is expected, so a return to the menu raised twice fails
        // too.
        EXPECT_EQ(leaving.count, 1);
        EXPECT_EQ(started.count, 0);
        // Still the 10 set before the scene opened, so the refused game neither paid nor charged.
        EXPECT_EQ(Save::save.coint_count, 10);
    }
}

}  // namespace
