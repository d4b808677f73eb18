// Copies made from one object template: each is its own subtree, and its components get their hooks
// as objects authored in a scene do, with every field already set.
#include "platform/engine/object_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

std::vector<std::string> hooks;

// Reports what it had when each hook ran: its label, set by the template or by the copy's setup.
struct cell : engine::component {
    std::string label;
    void on_created() override { hooks.push_back(object().name() + " created " + label); }
    void on_visible() override { hooks.push_back(object().name() + " visible"); }
    void on_hidden() override { hooks.push_back(object().name() + " hidden"); }
};

struct object_template_test : test_support::engine_fixture {
    engine::game_object* list = nullptr;
    // A cell with a caption child; the cell's label comes after its component is added, as authors do.
    const engine::object_template entry{"Entry", [](engine::game_object& root) {
                                            auto& c = root.add_component<cell>();
                                            c.label = "blank";
                                            auto& caption = root.add_child("Caption");
                                            caption.add_component<cell>().label = "caption";
                                        }};

    void SetUp() override {
        hooks.clear();
        open_scene([this](engine::scene& s) {
            list = &s.create("List");
            list->is_interface = true;
        });
        hooks.clear();
    }
    static engine::game_object& named(engine::game_object& parent, const engine::object_template& t,
                                      const std::string& name, const std::string& label) {
        return engine::instantiate(t, parent, [&](engine::game_object& o) {
            o.set_name(name);
            o.get_component<cell>()->label = label;
        });
    }
};

TEST_F(object_template_test, a_copy_in_a_live_scene_gets_its_hooks_in_tree_order_with_its_fields_set) {
    engine::game_object& first = named(*list, entry, "First", "one");
    EXPECT_EQ(hooks, (std::vector<std::string>{"First created one", "First visible",
                                               "Caption created caption", "Caption visible"}));
    EXPECT_EQ(first.parent(), list);
    EXPECT_EQ(list->children().back().get(), &first);
    EXPECT_TRUE(first.is_interface);
    EXPECT_TRUE(first.find_child("Caption")->is_interface);
    EXPECT_EQ(first.owner(), list->owner());

    // Under a hidden parent a copy is created, and shown with it.
    hooks.clear();
    list->set_active(false);
    hooks.clear();
    named(*list, entry, "Second", "two");
    EXPECT_EQ(hooks, (std::vector<std::string>{"Second created two", "Caption created caption"}));
    hooks.clear();
    list->set_active(true);
    EXPECT_EQ(hooks, (std::vector<std::string>{"First visible", "Caption visible", "Second visible",
                                               "Caption visible"}));
}

TEST_F(object_template_test, copies_are_independent_of_each_other) {
    engine::game_object& a = named(*list, entry, "A", "a");
    engine::game_object& b = named(*list, entry, "B", "b");
    ASSERT_NE(a.find_child("Caption"), b.find_child("Caption"));
    a.find_child("Caption")->set_name("Changed");
    a.get_component<cell>()->label = "changed";
    EXPECT_NE(b.find_child("Caption"), nullptr);
    EXPECT_EQ(b.get_component<cell>()->label, "b");

    engine::handle<engine::game_object> kept(b);
    a.destroy();
    run_frames(1);
    ASSERT_EQ(list->children().size(), 1u);
    EXPECT_EQ(list->children().front().get(), &b);
    EXPECT_TRUE(kept.alive());
    EXPECT_EQ(engine::instantiate(entry, *list).name(), "Entry");  // without a setup: the template's name
}

TEST_F(object_template_test, a_copy_made_while_a_scene_is_built_is_created_once_when_it_goes_live) {
    open_scene(
        [this](engine::scene& s) {
            auto& holder = s.create("Holder");
            named(holder, entry, "Early", "early");
            EXPECT_TRUE(hooks.empty());
        },
        "Later");
    EXPECT_EQ(hooks, (std::vector<std::string>{"Early created early", "Early visible",
                                               "Caption created caption", "Caption visible"}));
}

}  // namespace
