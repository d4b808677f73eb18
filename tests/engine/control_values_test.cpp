// The value signals of the input field and the slider: each change told once, and the field's end of
// editing when it loses the focus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/slider.h"

namespace {

TEST(control_values, an_input_field_tells_each_change_and_the_end_of_editing_once) {
    auto o = std::make_unique<engine::game_object>("inputField", nullptr);
    auto& field = o->add_component<engine::ui::input_field>();
    field.character_limit = 2;
    std::vector<std::string> changes, ends;
    field.on_value_changed.connect([&](const std::string& v) { changes.push_back(v); });
    field.on_end_edit.connect([&](const std::string& v) { ends.push_back(v); });

    field.focus(true);
    field.append("a");
    field.append("б");
    field.append("c");  // past the limit: refused, no change
    field.set_value("aб");
    field.backspace();
    field.focus(false);
    field.focus(false);  // no longer focused: nothing more to end
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "aб", "a"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"a"}));

    // A field that cannot be focused never starts an edit, so it never ends one.
    field.interactable = false;
    field.focus(true);
    field.focus(false);
    EXPECT_EQ(ends.size(), 1u);
}

TEST(control_values, a_slider_tells_its_value_when_it_changes_clamped_to_its_range) {
    auto o = std::make_unique<engine::game_object>("load_slider", nullptr);
    auto& s = o->add_component<engine::ui::slider>();
    std::vector<float> told;
    s.on_value_changed.connect([&](float v) { told.push_back(v); });
    s.set_value(0.5f);
    s.set_value(0.5f);
    s.set_value(3);
    s.set_value(2);
    EXPECT_EQ(told, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace
