// Script lines against a small scene: what succeeds, and how a bad line says what was wrong.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

// A small scene with one object for each case the script lines meet: a working button that counts
// its taps, a locked one, a text, a hidden object and two that share a name. The runner steps the
// runtime itself, one fixed frame at a time, so the tests can check exactly how many frames a
// script took.
struct script_test : test_support::engine_fixture {
    int taps = 0;
    engine::ui::button* locked = nullptr;
    app::script_runner runner{rt, [this] { rt.frame(frame_seconds); }, frame_seconds};

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& panel = s.create("main_panel");
            engine::ui::stretch(panel);
            // The dot is part of the object's name; paths in script lines are parted by a slash,
            // as in main_panel/info_t.
            auto& open = panel.add_child("Panel_Manager.Open_shop_panel");
            engine::ui::place(open, {0.5f, 0.5f}, {0, 0}, {400, 150});
            auto& b = open.add_component<engine::ui::button>();
            b.on_click.connect([this] { ++taps; });
            panel.add_child("info_t").add_component<engine::ui::text>("No coins");
            locked = &panel.add_child("Shop_panel.Buy_chest_2").add_component<engine::ui::button>();
            locked->interactable = false;
            // Shares its name with the text in main_panel, so lines must give the path to say
            // which one they mean.
            s.create("shop").add_child("info_t").set_active(false);
            // Two visible objects with one name under different parents, for the ambiguous tap.
            s.create("a").add_child("twin");
            s.create("b").add_child("twin");
        });
    }
};

TEST_F(script_test, lines_that_succeed) {
    EXPECT_EQ(runner.run_line("tap Panel_Manager.Open_shop_panel"), "");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(runner.run_line("expect text main_panel/info_t No coins"), "");
    EXPECT_EQ(runner.run_line("expect visible main_panel/info_t"), "");
    EXPECT_EQ(runner.run_line("expect hidden shop/info_t"), "");
    EXPECT_EQ(runner.run_line("expect scene Test"), "");
    EXPECT_EQ(runner.run_line("wait 0.5"), "");
    // Half a second is 30 frames at 60 a second, on top of one already counted before the first
    // line. The tap and the expect lines add none.
    EXPECT_EQ(rt.time().frame_count, 31);
    EXPECT_EQ(runner.run_line("   # a comment line is empty"), "");
}

TEST_F(script_test, lines_that_fail_say_why) {
    struct row {
        const char* line;
        const char* error_part;
    };
    // Each row stops at a different check. The ambiguous name lists both paths so that the
    // script's writer can pick one, and a text must match as a whole, so "Coins" does not pass for
    // "No coins". The last three lines need commands that this fixture never registers; they are
    // known but answered as not available.
    const row rows[] = {
        {"jump high", "unknown line"},
        {"tap Nothing.Here", "no object named 'Nothing.Here'"},
        {"tap shop/info_t", "is hidden"},
        {"tap Shop_panel.Buy_chest_2", "not interactable"},
        {"tap twin", "matches several visible objects: a/twin, b/twin"},
        {"expect text main_panel/info_t Coins", "shows \"No coins\""},
        {"expect scene Main", "the scene is 'Test'"},
        {"wait soon", "wait needs seconds"},
        {"ads rewarded ready", "not available"},
        {"type hello", "not available"},
        {"dump profile /tmp/p.json", "not available"},
    };
    for (const row& r : rows) {
        const std::string error = runner.run_line(r.line);
        EXPECT_NE(error.find(r.error_part), std::string::npos) << r.line << " -> " << error;
    }
}

TEST_F(script_test, a_failing_line_stops_the_run_with_its_number) {
    testing::internal::CaptureStderr();
    const int code = runner.run("wait 0.1\n# fine\ntap Missing\nwait 1\n", "walk.txt");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(err.find("walk.txt:3: tap Missing: no object named 'Missing'"), std::string::npos) << err;
    EXPECT_EQ(rt.time().frame_count, 7);  // the last wait never ran
}

// A driver on a pipe reads each line's answer before it writes the next; a failing line is answered
// too, and ends the run there.
TEST_F(script_test, a_stream_answers_every_line_as_it_runs) {
    // The second line is empty and is still answered, so a driver can count on one reply for each
    // line it sent, up to the failure. The fifth line gets no reply because the run has ended.
    std::istringstream in("wait 0.1\n\ntap Panel_Manager.Open_shop_panel\ntap Missing\nwait 1\n");
    std::ostringstream replies;
    testing::internal::CaptureStderr();
    const int code = runner.run(in, "stdin", &replies);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_EQ(replies.str(), "ok 1\nok 2\nok 3\nfail 4: no object named 'Missing'\n");
    EXPECT_EQ(taps, 1);
    // One frame before the script and six for the 0.1 seconds; the tap takes none and the last
    // wait never starts.
    EXPECT_EQ(rt.time().frame_count, 7);
    // The reply stream carries only the number and the reason; the source's name and the line's
    // text go to standard error.
    EXPECT_NE(err.find("stdin:4: tap Missing"), std::string::npos) << err;
}

}  // namespace
