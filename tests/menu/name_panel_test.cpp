// The name panel and its badges, the name-colour panel.
#include <gtest/gtest.h>

#include <string>

#include "core/event_manager.h"
#include "menu/click_icon.h"
#include "menu/color_name_panel.h"
#include "menu/name_panel.h"
#include "menu_fixture.h"

namespace {

using menu_test::raise_counter;

// The component is added first and its references are set afterwards, all inside the open_scene
// callback. icon_list isn't filled here: Name_panel builds it from the children of icon_mass.
struct name_panel : menu_test::menu_fixture {
    Name_panel* names = nullptr;
    engine::ui::input_field* field = nullptr;

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& panel = s.create("name_panel");
            names = &panel.add_component<Name_panel>();
            auto& mass = panel.add_child("icon_mass");
            for (int i = 0; i < 8; ++i) {
                // The number in the name equals the child's position, so a test can tap by name
                // and expect that index. Click_Icon itself is given no number.
                auto& badge = mass.add_child("Click_Icon.Click_" + std::to_string(i));
                badge.add_component<engine::ui::image>();
                badge.add_component<engine::ui::button>();
                badge.add_component<Click_Icon>();
            }
            names->icon_mass = &mass;
            names->chose = &panel.add_child("chose");
            field = &panel.add_child("inputField").add_component<engine::ui::input_field>();
            names->inputField = field;
            names->text_new_game = &panel.add_child("text_new_game");
            names->text_next_game = &panel.add_child("text_next_game");
            names->button_ok = &panel.add_child("Name_panel.Ok").add_component<engine::ui::image>();
            // Two separate, empty sprites: the tests compare the pointers, so identity alone tells
            // which one the button shows.
            names->ok_s = std::make_shared<engine::sprite>();
            names->no_ok_s = std::make_shared<engine::sprite>();
        });
    }
};

TEST_F(name_panel, the_badges_are_the_children_of_their_parent_in_order) {
    ASSERT_EQ(names->icon_list.size(), 8u);
    EXPECT_EQ(names->icon_list[3]->name(), "Click_Icon.Click_3");
}

TEST_F(name_panel, opening_shows_the_stored_name_and_frames_the_stored_badge) {
    // The flag is true once the setup is done, the reverse of what its name suggests: true brings
    // up text_next_game, and the first accepted Ok sets it.
    Save::save.new_game = true;
    Save::save.name_hero = "Mira";
    Save::save.icon_hero_n = 5;
    Event_manager::open_name_panel_event.raise();
    EXPECT_EQ(field->value(), "Mira");
    EXPECT_EQ(names->icon_n, 5);
    EXPECT_EQ(names->chose->parent(), names->icon_list[5]);
    EXPECT_TRUE(names->text_next_game->active_self());
    EXPECT_FALSE(names->text_new_game->active_self());
    EXPECT_EQ(names->button_ok->picture, names->ok_s);
}

TEST_F(name_panel, a_stored_badge_outside_the_badges_frames_the_first) {
    // Eight badges allow 0 to 7, so 200 has no badge and the panel falls back to 0 instead of
    // indexing past the list.
    Save::save.icon_hero_n = 200;
    Event_manager::open_name_panel_event.raise();
    EXPECT_EQ(names->icon_n, 0);
    EXPECT_EQ(names->chose->parent(), names->icon_list[0]);
    EXPECT_TRUE(names->text_new_game->active_self());
}

TEST_F(name_panel, tapping_a_badge_picks_it_by_its_position) {
    raise_counter<int> chose(Event_manager::chose_icon_event);
    tap("Click_Icon.Click_6");
    EXPECT_EQ(chose.count, 1);
    EXPECT_EQ(names->icon_n, 6);
    EXPECT_EQ(names->chose->parent(), names->icon_list[6]);
}

TEST_F(name_panel, an_empty_name_is_refused_with_a_notice_and_changes_nothing) {
    Save::save.name_hero = "Old";
    Save::save.icon_hero_n = 1;
    // Moves the pick inside the panel alone; the stored badge must still be 1 after the refused
    // Ok.
    names->Chose(4);
    // Passes through a non-empty value, so that going back to "" is a real change of the field's
    // text.
    field->set_value("x");
    field->set_value("");
    EXPECT_EQ(names->button_ok->picture, names->no_ok_s);
    raise_counter<> notice(Event_manager::no_name_event);
    raise_counter<> named(Event_manager::new_name_event);
    names->Ok();
    EXPECT_EQ(notice.count, 1);
    EXPECT_EQ(named.count, 0);
    EXPECT_EQ(Save::save.name_hero, "Old");
    EXPECT_EQ(Save::save.icon_hero_n, 1);
    // A refused name must not count as a finished setup.
    EXPECT_FALSE(Save::save.new_game);
}

TEST_F(name_panel, the_first_confirmed_name_finishes_the_setup_after_its_listeners_heard_it) {
    // Starts as true so that false at the end proves two things: heard() was called, and it ran
    // before the flag was set.
    struct hearer {
        bool new_game_seen = true;
        void heard() { new_game_seen = Save::save.new_game; }
    } h;
    Event_manager::new_name_event.subscribe<&hearer::heard>(&h);
    names->Chose(3);
    field->set_value("   ");  // only an empty field is refused
    EXPECT_EQ(names->button_ok->picture, names->ok_s);
    names->Ok();
    // h is a local of this test, so it has to be unsubscribed before it goes out of scope, or the
    // static event would keep a pointer to a dead object.
    Event_manager::new_name_event.unsubscribe<&hearer::heard>(&h);
    EXPECT_FALSE(h.new_game_seen);
    // Together with the listener's false this fixes the order in Ok: raise new_name_event first,
    // then set the flag. A listener can thus tell the first name from a later rename.
    EXPECT_TRUE(Save::save.new_game);
    EXPECT_EQ(Save::save.name_hero, "   ");
    EXPECT_EQ(Save::save.icon_hero_n, 3);
}

struct colour_panel : menu_test::menu_fixture {
    Color_Name_Panel* colours = nullptr;
    // No two entries are equal, so a stored colour can match one choice at most. The tests use the
    // index here as the choice's number.
    const std::vector<engine::color> palette = {
        {1, 1, 1, 1},    {1, 0, 0, 1},    {0, 1, 0, 1},    {0, 0, 1, 1},
        {1, 1, 0, 1},    {0, 1, 1, 1},    {1, 0, 1, 1},    {0.5f, 0.5f, 0.5f, 1},
        {1, 0.5f, 0, 1}, {0.5f, 0, 1, 1}, {0, 0.5f, 1, 1}, {0.2f, 0.8f, 0.2f, 1}};

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& panel = s.create("color_name_panel");
            colours = &panel.add_component<Color_Name_Panel>();
            auto& mass = panel.add_child("mass");
            for (int i = 0; i < 12; ++i) {
                auto& b = mass.add_child("Color_Name_Panel.New_Color_" + std::to_string(i));
                b.add_component<engine::ui::image>();
                // A choice's colour lives in the tint of its Name text. The tint of the button's
                // image is left for the highlight, so the two must not be mixed up.
                b.add_child("Name").add_component<engine::ui::text>().tint =
                    palette[static_cast<std::size_t>(i)];
            }
            colours->mass = &mass;
        });
        // Set after the scene has opened, so the names can reach the choices only when the panel
        // is shown.
        Save::save.name_hero = "Mira";
    }
    // Collects the index of each highlighted button, so comparing with {9} also proves that the
    // other eleven are not highlighted.
    std::vector<int> highlighted() const {
        std::vector<int> out;
        for (int i = 0; i < 12; ++i)
            if (colours->button_mass[static_cast<std::size_t>(i)]->tint == Color_Name_Panel::highlight_color)
                out.push_back(i);
        return out;
    }
};

TEST_F(colour_panel, it_highlights_exactly_the_stored_colour_and_names_every_choice) {
    Save::save.color_name = {1, 1, 1, 1};  // a new profile's white
    Event_manager::open_color_name_panel_event.raise();
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    for (auto* name : colours->name_mass) EXPECT_EQ(name->value(), "Mira");
    // highlighted() only shows that these lack the highlight; this pins the tint they have
    // instead.
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(colours->button_mass[static_cast<std::size_t>(i)]->tint, Color_Name_Panel::normal_color);

    Save::save.color_name = {0.5f, 0.5f, 0.5f, 1.000005f};  // close enough is the same colour
    colours->Show_Name();
    // Entry 7 is the grey {0.5, 0.5, 0.5, 1}. The stored alpha is off by 0.000005, so an exact
    // comparison would find no match.
    EXPECT_EQ(highlighted(), std::vector<int>{7});
    Save::save.color_name = {0, 0, 0, 0};  // a colour none of the choices has
    colours->Show_Name();
    EXPECT_TRUE(highlighted().empty());
}

TEST_F(colour_panel, choosing_a_colour_stores_it_and_tells_the_card_and_the_save_store) {
    raise_counter<> changed(Event_manager::new_color_name_event);
    // The choice is identified by its text component, not by a number: name_mass[9] carries
    // palette[9], which is {0.5, 0, 1, 1}.
    colours->New_Color(colours->name_mass[9]);
    EXPECT_EQ(Save::save.color_name, (Name_color{0.5f, 0, 1, 1}));
    EXPECT_EQ(highlighted(), std::vector<int>{9});
    EXPECT_EQ(changed.count, 1);
}

}  // namespace
