// A scroll list tells its position (0..1) whenever it moves, however it moved: under the finger, in
// the glide after it, or set by code through the list or its bar.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll.h"
#include "support/engine_fixture.h"

namespace {

struct scroll_test : test_support::engine_fixture {
    engine::ui::scroll_rect* list = nullptr;
    engine::ui::scroll_bar* bar = nullptr;
    std::vector<float> told;      // by the list
    std::vector<float> bar_told;  // by the bar

    // A 400-unit view over 2000 units of content: 1600 units of travel.
    void build(bool horizontal) {
        open_scene([&](engine::scene& s) {
            auto& view = s.create("view");
            view.is_interface = true;
            view.layout.size = {400, 400};
            list = &view.add_component<engine::ui::scroll_rect>();
            list->horizontal = horizontal;
            list->vertical = !horizontal;
            auto& content = view.add_child("content");
            content.layout.size = {2000, 2000};
            list->content = &content;
            bar = &view.add_child("bar").add_component<engine::ui::scroll_bar>();
            bar->target = list;
        });
        list->on_value_changed.connect([this](float v) { told.push_back(v); });
        bar->on_value_changed.connect([this](float v) { bar_told.push_back(v); });
    }
    engine::game_object& view() { return list->object(); }
};

TEST_F(scroll_test, a_drag_tells_each_step_and_the_glide_goes_on_telling_until_the_end) {
    struct case_ {
        bool horizontal;
        engine::vec2 step;  // a finger moving towards the list's far end
        float start, end;
    };
    for (const case_& c : {case_{false, {0, -100}, 1, 0}, case_{true, {-100, 0}, 0, 1}}) {
        SCOPED_TRACE(c.horizontal);
        told.clear();
        bar_told.clear();
        build(c.horizontal);
        rt.pointer_down(view());
        rt.pointer_drag(view(), c.step);
        rt.pointer_drag(view(), c.step);
        const float after_two = c.start + (c.end - c.start) * 200.0f / 1600.0f;
        ASSERT_EQ(told.size(), 2u);
        EXPECT_FLOAT_EQ(told.back(), after_two);
        rt.pointer_up(view());
        run_seconds(2);
        // The glide moves on the same way, each step told, and stops at the end.
        ASSERT_GT(told.size(), 3u);
        for (std::size_t i = 1; i < told.size(); ++i)
            EXPECT_GT((told[i] - told[i - 1]) * (c.end - c.start), 0) << i;
        EXPECT_FLOAT_EQ(told.back(), c.end);
        EXPECT_EQ(told.back(), list->normalized_position());
        EXPECT_EQ(bar_told, told);

        // Against the end it does not move, so it tells nothing.
        const std::size_t before = told.size();
        rt.pointer_down(view());
        rt.pointer_drag(view(), c.step);
        EXPECT_EQ(told.size(), before);
    }
}

TEST_F(scroll_test, a_position_set_by_code_is_told_once_by_the_list_and_its_bar) {
    build(false);
    list->set_normalized_position(0.25f);
    list->set_normalized_position(0.25f);  // no move, nothing to tell
    bar->set_value(0.5f);
    bar->set_value(7);  // past the end: the top
    EXPECT_EQ(told, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    EXPECT_EQ(bar_told, told);
    EXPECT_FLOAT_EQ(list->normalized_position(), 1.0f);
}

TEST_F(scroll_test, a_bar_without_a_list_tells_its_own_value) {
    open_scene([&](engine::scene& s) { bar = &s.create("bar").add_component<engine::ui::scroll_bar>(); });
    bar->on_value_changed.connect([this](float v) { bar_told.push_back(v); });
    bar->set_value(0.3f);
    bar->set_value(0.3f);
    bar->set_value(-1);
    EXPECT_EQ(bar_told, (std::vector<float>{0.3f, 0.0f}));
}

// The list may outlive its content (a panel that rebuilds its entries): from then on it stands still
// and tells nothing, through its own operations and its bar's.
TEST_F(scroll_test, a_list_whose_content_is_destroyed_mid_glide_stands_still) {
    build(false);
    rt.pointer_down(view());
    rt.pointer_drag(view(), {0, -100});
    rt.pointer_up(view());  // the glide goes on in the next frames
    view().find_child("content")->destroy();
    run_seconds(0.5);
    const std::size_t before = told.size();
    list->set_normalized_position(0.5f);
    bar->set_value(0.25f);
    EXPECT_EQ(list->normalized_position(), 0.0f);
    EXPECT_EQ(told.size(), before);
}

}  // namespace
