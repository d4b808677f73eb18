// The device's back key goes to the topmost visible component that takes it, and to no one under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace {

// Presses the back key through the input state and checks which components are asked and which
// take it. Each back_taker notes its object's name in asked before answering, so the list shows
// the order of asking, topmost first, even for one that declines.
std::vector<std::string> asked;

struct back_taker : engine::component {
    bool takes = true;
    int taken = 0;
    bool on_back_key() override {
        asked.push_back(object().name());
        if (takes) ++taken;
        return takes;
    }
};

struct back_key_test : test_support::engine_fixture {
    back_taker* menu = nullptr;      // drawn first
    back_taker* question = nullptr;  // drawn over the menu
    engine::game_object* question_object = nullptr;

    void SetUp() override {
        asked.clear();
        open_scene([this](engine::scene& s) {
            engine::game_object& canvas = s.create("canvas");
            // Children are drawn in the order they are added, so question, added second, lies over
            // menu and is asked first.
            menu = &canvas.add_child("menu").add_component<back_taker>();
            question_object = &canvas.add_child("question");
            question = &question_object->add_component<back_taker>();
        });
    }
    void press_back() {
        asked.clear();
        rt.input().back_pressed = true;
        run_frames(1);
    }
};

TEST_F(back_key_test, the_top_taker_alone_gets_it) {
    press_back();
    EXPECT_EQ(question->taken, 1);
    EXPECT_EQ(menu->taken, 0);
    EXPECT_EQ(asked, std::vector<std::string>{"question"});

    // The flag is not lowered here; the count staying at 1 shows that one press lasts a single
    // frame.
    run_frames(2);  // down for one frame only
    EXPECT_EQ(question->taken, 1);
}

TEST_F(back_key_test, passes_down_when_declined_or_hidden) {
    question->takes = false;
    press_back();
    EXPECT_EQ(asked, (std::vector<std::string>{"question", "menu"}));
    EXPECT_EQ(menu->taken, 1);

    // It would take the key again, so only being hidden keeps it from being asked.
    question->takes = true;
    question_object->set_active(false);
    press_back();
    EXPECT_EQ(asked, std::vector<std::string>{"menu"});
    EXPECT_EQ(menu->taken, 2);
    EXPECT_EQ(question->taken, 0);
}

}  // namespace
