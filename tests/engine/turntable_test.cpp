// The hero turntable: a sideways drag turns it, a flick glides on and it comes back to face the
// front; it is drawn squashed by the cosine of its angle, and from behind mirrored and darker.
#include "platform/engine/ui/turntable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "offscreen_frame.h"
#include "platform/engine/ui/layout.h"
#include "support/engine_fixture.h"

namespace {

using test_support::rgb;

struct turntable_test : test_support::engine_fixture {
    engine::ui::turntable* table = nullptr;

    // 200 x 200 at (400, 400), its middle at x = 500.
    void build() {
        open_scene([this](engine::scene& s) {
            auto& root = s.create("Canvas");
            engine::ui::stretch(root);
            auto& o = root.add_child("Hero_turntable");
            engine::ui::place(o, {0, 0}, {500, 500}, {200, 200});
            table = &o.add_component<engine::ui::turntable>();
        });
    }
    void drag(engine::vec2 d) {
        rt.pointer_down(table->object());
        rt.pointer_drag(table->object(), d);
    }
};

TEST_F(turntable_test, a_drag_turns_it_by_its_sideways_length_only) {
    struct case_ {
        engine::vec2 drag;
        float angle;
    };
    // 0.4 degrees per canvas unit; a turn past half way comes round from the other side.
    for (const case_& c : {case_{{100, 0}, 40}, case_{{-100, 30}, -40}, case_{{0, 300}, 0},
                           case_{{500, 0}, -160}, case_{{-450, 0}, 180}}) {
        SCOPED_TRACE(c.drag.x);
        build();
        drag(c.drag);
        EXPECT_NEAR(table->angle(), c.angle, 1e-3f);
        EXPECT_NEAR(table->squash(), std::cos(c.angle * 3.14159265f / 180), 1e-5f);
        EXPECT_EQ(table->back_side(), std::abs(c.angle) > 90);
    }
}

TEST_F(turntable_test, a_flick_glides_on_then_it_turns_back_to_face_the_front) {
    build();
    rt.pointer_down(table->object());
    run_frames(1);
    rt.pointer_drag(table->object(), {50, 0});  // 20 degrees in one frame
    rt.pointer_up(table->object());
    run_frames(1);
    const float gliding = table->angle();
    EXPECT_GT(gliding, 20);
    run_seconds(4);
    EXPECT_EQ(table->angle(), 0);

    // A finger held still before it lifts leaves no glide; without the snap the angle stays.
    table->snap_back = false;
    rt.pointer_down(table->object());
    rt.pointer_drag(table->object(), {50, 0});
    run_seconds(0.5);
    rt.pointer_up(table->object());
    run_seconds(1);
    EXPECT_FLOAT_EQ(table->angle(), 20);
}

TEST_F(turntable_test, it_is_drawn_squashed_by_its_cosine_and_from_behind_mirrored_and_darker) {
    test_support::offscreen_frame frame;
    // Left half red, right half blue.
    auto halves = std::make_shared<engine::sprite>();
    halves->width = 2;
    halves->height = 1;
    halves->set_pixels({255, 0, 0, 255, 0, 0, 255, 255});
    build();
    table->picture = halves;
    table->snap_back = false;

    frame.draw(rt);
    EXPECT_EQ(frame.at(420, 500), (rgb{255, 0, 0}));
    EXPECT_EQ(frame.at(580, 500), (rgb{0, 0, 255}));

    // At 60 degrees: half as wide about its middle, 450 .. 550.
    table->set_angle(60);
    frame.draw(rt);
    EXPECT_EQ(frame.at(440, 500), (rgb{0, 0, 0}));
    EXPECT_EQ(frame.at(560, 500), (rgb{0, 0, 0}));
    EXPECT_EQ(frame.at(455, 500).r, 255);
    EXPECT_EQ(frame.at(545, 500).b, 255);

    // From behind at 120 degrees: as wide, blue on the left now, and shaded.
    table->set_angle(120);
    frame.draw(rt);
    EXPECT_EQ(frame.at(440, 500), (rgb{0, 0, 0}));
    EXPECT_TRUE(frame.at(455, 500).near({0, 0, 140}, 2)) << frame.at(455, 500);
    EXPECT_TRUE(frame.at(545, 500).near({140, 0, 0}, 2)) << frame.at(545, 500);

    // A back picture of its own is shown the right way round, untinted.
    auto back = std::make_shared<engine::sprite>();
    back->width = 2;
    back->height = 1;
    back->set_pixels({0, 255, 0, 255, 255, 255, 255, 255});
    table->back_picture = back;
    frame.draw(rt);
    EXPECT_EQ(frame.at(455, 500), (rgb{0, 255, 0}));
    EXPECT_EQ(frame.at(545, 500), (rgb{255, 255, 255}));
}

}  // namespace
