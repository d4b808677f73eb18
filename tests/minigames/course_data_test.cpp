// The course files: a file from outside is read with every value checked, a course whose finish
// cannot be reached is refused, and a scene whose course is refused goes back to the menu paying
// nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/event_manager.h"
#include "core/temp_dir.h"
#include "menu/menu_fixture.h"
#include "minigames/course_data.h"
#include "scenes/game_scenes.h"
#include "support/engine_fixture.h"

namespace {

// The smallest sound course, shared by two tests. The ground spans x -1 to 11 with its top at y 0,
// so the start at x 0 and the finish at x 9 both lie above it. The save point is written without a
// size on purpose, so that the reader has to supply one.
const char* const ok_runner = R"({"controller": "Runner", "start": [0, 0.4], "items": [
    {"kind": "ground", "at": [5, -0.5], "size": [12, 1]},
    {"kind": "save", "at": [0, 0.4]},
    {"kind": "finish", "at": [9, 0.4]}]})";

TEST(course_file, a_sound_course_is_read_with_its_defaults) {
    const course_load loaded = read_course(ok_runner);
    // The lines below dereference the course, so a refusal has to end the test here, printing the
    // reader's reason.
    ASSERT_TRUE(loaded.course) << loaded.problem;
    EXPECT_EQ(loaded.course->controller, course_controller::Runner);
    // Ends the test on a wrong count, because the next checks index into the list.
    ASSERT_EQ(loaded.course->items.size(), 3u);
    EXPECT_EQ(loaded.course->items[1].kind, course_kind::save);
    EXPECT_GT(loaded.course->items[1].size.y, 10.0f);  // a band across the course
    // An empty string is how check_course says the course can be finished; any other text is the
    // reason it cannot.
    EXPECT_EQ(check_course(*loaded.course), "");
}

// Each row pairs a text with a fragment of the message it must produce. Matching only a fragment
// leaves the rest of the wording free to change, but an edit to a quoted part must be made here
// too.
TEST(course_file, damaged_files_are_refused_saying_why) {
    struct bad_case {
        const char* text;
        const char* problem;
    };
    // The piece rows probe both edges of the 16 units. Ground at x 14 and 6 wide spans 11 to 17,
    // death at 0.5 and 2 wide starts at -0.5, and the pillar at 16 ends at 16.5. Ground from
    // exactly 0 to 16 is accepted: in the pillar's row the complaint names item 1, not item 0.
    // Messages count pieces and items from 0 but harder versions from 1. A "piece_width" is
    // refused even when it is 16, the real spacing.
    const bad_case cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"controller": "Runner", "start": [0, 0], "items": [)", "not a JSON object"},
        {R"({"controller": "Jumper", "start": [0, 0]})", "\"controller\""},
        {R"({"controller": ["Runner"], "start": [0, 0]})", "\"controller\""},
        {R"({"controller": "Runner"})", "no \"start\""},
        {R"({"controller": "Runner", "start": [0]})", "\"start\" is not [x, y]"},
        {R"({"controller": "Runner", "start": [1e30, 0]})", "out of bounds"},
        {R"({"controller": "Runner", "start": [0, 0], "items": {"kind": "ground"}})", "not a list"},
        {R"({"controller": "Runner", "start": [0, 0], "items": [{"at": [0, 0]}]})", "item 0 has no kind"},
        {R"({"controller": "Runner", "start": [0, 0], "items": [{"kind": "lava", "at": [0, 0]}]})",
         "unknown kind \"lava\""},
        {R"({"controller": "Runner", "start": [0, 0], "items": [{"kind": "ground", "at": [0, 0]}]})",
         "has no \"size\""},
        {R"({"controller": "Runner", "start": [0, 0], "items": [{"kind": "ground", "at": [0, 0], "size": [-1, 1]}]})",
         "not positive"},
        {R"({"controller": "Runner", "start": [0, 0], "items": [{"kind": "save", "at": ["a", 0]}]})",
         "\"at\" is not [x, y]"},
        {R"({"controller": "Runner", "start": [0, 0], "pieces": 5})", "\"pieces\""},
        {R"({"controller": "Runner", "start": [0, 0], "pieces": [{"items": [], "gift": [1e9, 0]}]})",
         "\"gift\" is out of bounds"},
        {R"({"controller": "Runner", "start": [0, 0], "piece_width": 26})",
         "\"piece_width\" is not a course setting: the pieces stand 16 units apart"},
        {R"({"controller": "Runner", "start": [0, 0], "piece_width": 16})", "\"piece_width\""},
        {R"({"controller": "Runner", "start": [0, 0], "pieces": [{"items": [{"kind": "ground", "at": [14, -0.5], "size": [6, 1]}]}]})",
         "piece 0: item 0 reaches outside the piece's 16 units"},
        {R"({"controller": "Runner", "start": [0, 0], "pieces": [{"items": [{"kind": "death", "at": [0.5, 0.25], "size": [2, 0.5]}]}]})",
         "piece 0: item 0 reaches outside the piece's 16 units"},
        {R"({"controller": "Runner", "start": [0, 0], "pieces": [{"items": [], "harder": [[{"kind": "ground", "at": [8, -0.5], "size": [16, 1]}, {"kind": "pillar", "at": [16, 2], "size": [1, 4]}]]}]})",
         "piece 0 harder 1: item 1 reaches outside the piece's 16 units"},
        {R"({"controller": "Runner", "start": [0, 0], "pieces": [{"items": [], "harder": {}}]})",
         "\"harder\" is not a list of at most 3"},
        {R"({"controller": "Runner", "start": [0, 0], "pieces": [{"items": [], "harder": [[], [], [], []]}]})",
         "\"harder\" is not a list of at most 3"},
        {R"({"controller": "Runner", "start": [0, 0], "pieces": [{"items": [], "harder": [[{"kind": "lava", "at": [0, 0]}]]}]})",
         "piece 0 harder 1: item 0 has an unknown kind"},
    };
    for (const bad_case& c : cases) {
        // All rows share the same assertions, so the text itself tells which one failed.
        SCOPED_TRACE(c.text);
        const course_load loaded = read_course(c.text);
        // Expectations rather than assertions, so one bad row does not hide the results of the
        // rows after it.
        EXPECT_FALSE(loaded.course);
        EXPECT_NE(loaded.problem.find(c.problem), std::string::npos) << loaded.problem;
    }
    // Sizes come from the file, so the file cannot make the game keep an unbounded list.
    std::string many = R"({"controller": "Runner", "start": [0, 0], "items": [)";
    // The loop runs up to and including max_items, which writes one item more than the limit. Each
    // item is valid by itself, so the count is the only ground for refusal. The first gets no
    // comma, to keep the JSON well formed.
    for (std::size_t i = 0; i <= course_limits::max_items; ++i)
        many += std::string(i ? "," : "") + R"({"kind": "save", "at": [0, 0]})";
    many += "]}";
    EXPECT_NE(read_course(many).problem.find("more than"), std::string::npos);
}

// These courses are well formed, so read_course must accept them and only check_course may object.
// The two steps are kept apart here: a row that fails to read is a mistake in the row, not a
// finish out of reach.
TEST(course_file, a_finish_out_of_reach_is_refused) {
    struct reach_case {
        const char* text;
        const char* problem;
    };
    // Numbers behind the rows: in the chasm the first ground ends at x 2 and the next begins at
    // 28, a gap of 26. The wall for the crates tops out at y 20 above a floor at 0. The lone
    // pillar covers y -20 to 20. In the floor-to-sky row the pillar starts at x 7.3, hence a
    // closure reported at 7, and it reaches y -15, far below the spikes that end at -6.
    const reach_case cases[] = {
        {R"({"controller": "Runner", "start": [0, 0.4], "items": [{"kind": "ground", "at": [0, -0.5], "size": [4, 1]}]})",
         "no finish"},
        {R"({"controller": "Runner", "start": [5, 0.4], "items": [{"kind": "ground", "at": [0, -0.5], "size": [14, 1]},
            {"kind": "finish", "at": [1, 0.4]}]})",
         "not ahead"},
        // a chasm wider than any jump
        {R"({"controller": "Runner", "start": [0, 0.4], "items": [{"kind": "ground", "at": [0, -0.5], "size": [4, 1]},
            {"kind": "ground", "at": [30, -0.5], "size": [4, 1]}, {"kind": "finish", "at": [30, 0.4]}]})",
         "cannot be reached"},
        // a step too high to climb with crates
        {R"({"controller": "HeroBox", "start": [0, 0.4], "items": [{"kind": "ground", "at": [0, -0.5], "size": [10, 1]},
            {"kind": "wall", "at": [8, 10], "size": [6, 20]}, {"kind": "finish", "at": [9, 20.4]}]})",
         "cannot be reached"},
        // pillars closing the whole height
        {R"({"controller": "FlappyBird", "start": [0, 0], "items": [{"kind": "pillar", "at": [5, 0], "size": [1, 40]},
            {"kind": "finish", "at": [9, 0]}]})",
         "closed"},
        // a wall from floor to sky: the bird may not slip round it through the floor's thin spikes,
        // even where the save bands reach below them
        {R"({"controller": "FlappyBird", "start": [0, 0], "items": [{"kind": "death", "at": [10, -5.5], "size": [40, 1]},
            {"kind": "death", "at": [10, 7], "size": [40, 4]}, {"kind": "save", "at": [0, 0]},
            {"kind": "pillar", "at": [8, 0], "size": [1.4, 30]}, {"kind": "finish", "at": [12, 0]}]})",
         "closed at x 7"},
        // a random course with too few pieces to pick eight
        {R"({"controller": "Runner", "start": [0, 0.4], "items": [{"kind": "ground", "at": [0, -0.5], "size": [200, 1]},
            {"kind": "finish", "at": [150, 0.4]}], "pieces": [{"items": []}]})",
         "at least 8"},
    };
    for (const reach_case& c : cases) {
        SCOPED_TRACE(c.text);
        const course_load loaded = read_course(c.text);
        // Must hold before the course is dereferenced below; a failure ends the whole test, not
        // just this row.
        ASSERT_TRUE(loaded.course) << loaded.problem;
        EXPECT_NE(check_course(*loaded.course).find(c.problem), std::string::npos)
            << check_course(*loaded.course);
    }
}

struct shipped_courses : menu_test::menu_fixture {};

TEST_F(shipped_courses, every_runner_course_reads_and_can_be_finished) {
    // These courses are loaded by name instead of from text in the test, so a change to one of
    // their files can fail here. The trace names the course and the message gives the loader's
    // reason.
    for (const char* name : {"Mini_game_2", "Mini_game_5", "Mini_game_6"}) {
        SCOPED_TRACE(name);
        const course_load loaded = load_course(name);
        EXPECT_TRUE(loaded.course) << loaded.problem;
    }
}

// Both members live for the whole test, so the rows below share one directory and one log. The log
// is not emptied between rows, which is why each row looks for a problem text of its own.
struct refused_course : menu_test::menu_fixture {
    test_support::temp_dir assets;
    test_support::log_capture log;
};

TEST_F(refused_course, the_scene_says_so_and_goes_back_to_the_menu_paying_nothing) {
    struct file_case {
        const char* content;  // nullptr: no file at all
        const char* problem;
    };
    // The rows fail at successive stages: no file, a file that does not parse, a course that
    // parses but cannot be finished, and a sound course whose controller is Runner while scene 5
    // wants another hero.
    const file_case cases[] = {
        {nullptr, "levels/Mini_game_5.json is missing"},
        {"{ not json", "not a JSON object"},
        {R"({"controller": "FlappyBird", "start": [0, 0], "items": [{"kind": "pillar", "at": [5, 0], "size": [1, 40]},
            {"kind": "finish", "at": [9, 0]}]})",
         "closed"},
        {ok_runner, "for another hero"},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Clears what the previous row wrote, so a row with null content really finds no file.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(assets.file("levels/Mini_game_5.json"));
        if (c.content) assets.write("levels/Mini_game_5.json", c.content);
        // Has to precede open_scene, since building the scene is what looks for the course under
        // this root.
        rt.resources().set_root(assets.path());
        // A starting amount other than zero lets the last check notice coins taken as well as
        // coins paid.
        Save::save.coint_count = 10;
        // Both counters are made anew for each row, so they start from zero, and before the scene
        // opens, so that an event raised while it is being built is counted too.
        menu_test::raise_counter<std::string> leaving(Event_manager::load_scene_event);
        menu_test::raise_counter<> started(Event_manager::start_game_event);
        open_scene([](engine::scene& s) { game_scenes::build_mini_game_scene(s, 5); }, "Mini_game_5");
        EXPECT_TRUE(log.contains("error", c.problem)) << log.all();
        EXPECT_TRUE(find("refused_t") && shown("refused_t"));
        // Leaves time for the message to be shown and the scene to leave by itself. The exact
        // count afterwards also catches leaving twice.
        run_seconds(1.6);
        EXPECT_EQ(leaving.count, 1);
        EXPECT_EQ(started.count, 0);  // no game was played
        EXPECT_EQ(Save::save.coint_count, 10);
    }
}

}  // namespace
